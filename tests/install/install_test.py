#!/usr/bin/env python3
"""The game as a player installs it: each scenario installs the build tree into a fresh
prefix (with a space in its path, as a player's may have) and checks it there.

Usage: install_test.py SCENARIO CMAKE SOURCE_DIR BUILD_DIR VERSION FAILURE_DIR
The installed-game scenario needs the X display named by ZELVO_E2E_DISPLAY and is
skipped (exit 77) without one; the others need no display.
"""
import filecmp
import glob
import gzip
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

# The source tree stays as checked out: no compiled module is left beside the import.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import zelvo_e2e as e2e  # noqa: E402  (the X helpers the program's own scenarios use)

SKIP = 77
SOUNDS = e2e.SOUNDS
APP_ID = "org.zelvo.Zelvo"
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
MAINTAINER = "Zelvo developers <zelvo@zelvo.org>"
check = e2e.check
Failure = e2e.Failure


class Install:
    """One install of the build tree into a prefix under root."""

    def __init__(self, args, root):
        self.args = args
        self.prefix = os.path.join(root, "install prefix")
        run([args.cmake, "--install", args.build, "--prefix", self.prefix])

    def path(self, *parts):
        return os.path.join(self.prefix, *parts)

    @property
    def launcher(self):
        return self.path("games", "zelvo")

    @property
    def sound_dir(self):
        return self.path("share", "zelvo")


def run(command, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    check(result.returncode == 0,
          f"{' '.join(command)} ended with {result.returncode}:\n{result.stdout}{result.stderr}")
    return result


def player_env(home, **extra):
    """A player's environment without a display: only what the launcher may look at."""
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8", "HOME": home}
    env.update(extra)
    return env


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def same_sounds(install, folder):
    return all(os.path.isfile(os.path.join(folder, name)) and
               filecmp.cmp(os.path.join(install.sound_dir, name), os.path.join(folder, name), shallow=False)
               for name in SOUNDS)


def desktop_entry(path):
    entry = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep:
                entry[key] = value
    return entry


def png_size(path):
    data = read(path)
    check(data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG")
    return struct.unpack(">II", data[16:24])


# --- the launcher's command line --------------------------------------------------

def scenario_launcher_options(args, root):
    """Options are answered without a display and without touching the player's data."""
    install = Install(args, root)
    home = os.path.join(root, "home")
    os.makedirs(home)
    cases = [
        # arguments, exit code, standard output, standard error (regular expressions)
        (["--help"], 0, r"\AUsage: zelvo \[--scale 1\|1\.5\|2\] \[--motion on\|off\] \[--language en\|ru\] "
                        r"\[--pace timed\|untimed\|first-move\]\n +\[--help \| --version\]\n[\s\S]*\n  --scale SIZE "
                        r"[\s\S]*\n  --motion on\|off\n[\s\S]*\n  --language en\|ru\n[\s\S]*\n"
                        r"  --pace timed\|untimed\|first-move\n[\s\S]*\n  --version ", r"\A\Z"),
        (["--version"], 0, rf"\Azelvo {re.escape(args.version)}\n[\s\S]*License GPL-3\.0-or-later", r"\A\Z"),
        (["--fullscreen"], 2, r"\A\Z", r"\Azelvo: unknown option '--fullscreen'\nTry 'zelvo --help'"),
        (["saved game.zlv"], 2, r"\A\Z", r"\Azelvo: unexpected argument 'saved game\.zlv'"),
        (["--scale", "3"], 2, r"\A\Z", r"\Azelvo: --scale takes 1, 1\.5 or 2, not '3'\nTry 'zelvo --help'"),
        (["--scale=1,5"], 2, r"\A\Z", r"\Azelvo: --scale takes 1, 1\.5 or 2, not '1,5'\n"),
        (["--motion", "yes"], 2, r"\A\Z", r"\Azelvo: --motion takes on or off, not 'yes'\n"),
        (["--motion"], 2, r"\A\Z", r"\Azelvo: option '--motion' needs a value\n"),
        (["--language", "de"], 2, r"\A\Z", r"\Azelvo: --language takes en or ru, not 'de'\n"),
        (["--language"], 2, r"\A\Z", r"\Azelvo: option '--language' needs a value\n"),
        (["--pace", "slow"], 2, r"\A\Z", r"\Azelvo: --pace takes timed, untimed or first-move, not 'slow'\n"),
        (["--pace"], 2, r"\A\Z", r"\Azelvo: option '--pace' needs a value\n"),
        (["--scale", "2", "extra"], 2, r"\A\Z", r"\Azelvo: unexpected argument 'extra'"),
        # The values are the program's to judge, each where it stands.
        (["--scale", "--motion"], 2, r"\A\Z",
         r"\Azelvo: --scale takes 1, 1\.5 or 2, not '--motion'\nTry 'zelvo --help'"),
        (["--scale=2", "--language", "de", "--motion", "on"], 2, r"\A\Z",
         r"\Azelvo: --language takes en or ru, not 'de'\nTry 'zelvo --help' for more information\.\n\Z"),
    ]
    for arguments, code, out, err in cases:
        result = subprocess.run([install.launcher, *arguments], env=player_env(home), capture_output=True,
                                text=True, timeout=20)
        what = f"zelvo {' '.join(arguments)}"
        check(result.returncode == code, f"{what}: exit code {result.returncode}, not {code}")
        check(re.search(out, result.stdout), f"{what} printed {result.stdout!r}")
        check(re.search(err, result.stderr), f"{what} said {result.stderr!r} on standard error")
        check(not os.listdir(home), f"{what} left {os.listdir(home)} in the home folder")


# --- the editions' texts, compiled into the program ---------------------------------

# The first name of the table of records a first start makes, in each edition's words.
FIRST_RUNS_NAME = {"en": "Anonymous", "ru": "Неизвестный"}
FIRST_NAME_LINE = 270  # storage::Options::FirstNameLine
MISSING_TEXTS = "The game's texts for the edition"


def first_start(launcher, root, language, wrapper=()):
    """A player's first start of an edition on Qt's offscreen platform (through the
    wrapper command given, if any), ended as a session ends it (SIGTERM) once the program
    has written the settings.ini it makes after choosing its language; the first name of
    the table of records it then wrote, and what it said."""
    home = os.path.join(root, f"home-{language}")
    runtime = os.path.join(root, f"runtime-{language}")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    folder = os.path.join(home, ".local", "share", "zelvo")
    env = player_env(home, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime,
                     PULSE_SERVER="unix:" + os.path.join(runtime, "no-server"))
    game = subprocess.Popen([*wrapper, launcher, "--language", language], env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)
    try:
        for _ in range(600):
            if os.path.exists(os.path.join(folder, "settings.ini")) or game.poll() is not None:
                break
            time.sleep(0.1)
        if game.poll() is None:
            game.send_signal(signal.SIGTERM)
        said = game.communicate(timeout=60)[0]
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    check(game.returncode == 0, f"zelvo --language {language} ended with {game.returncode}: {said}")
    lines = read(os.path.join(folder, "options.dat")).decode("cp1251").split("\r\n")
    return lines[FIRST_NAME_LINE], said


def check_editions(launcher, root, wrapper=()):
    """Each edition speaks its own words: the program carries every edition's translations."""
    for language, name in FIRST_RUNS_NAME.items():
        first_name, said = first_start(launcher, root, language, wrapper)
        check(MISSING_TEXTS not in said, f"zelvo --language {language} lacks its texts: {said}")
        check(first_name == name, f"zelvo --language {language} named its first record {first_name!r}, not {name!r}")


def scenario_editions(args, root):
    check_editions(Install(args, root).launcher, root)


# --- the data folder, with a stand-in that records how the program was started --------

RECORDER = """#!/bin/sh
{ pwd; printf '%s\\n' "${QT_QPA_PLATFORM-unset}" "$#" "$@"; } > "$ZELVO_TEST_RECORD"
"""


class Started:
    """The launcher of an install whose program is replaced by a recorder, so that each
    start reports the folder, the platform and the argument count it was given."""

    def __init__(self, args, root):
        self.install = Install(args, root)
        self.root = root
        write(self.install.path("lib", "zelvo", "Zelvo"), RECORDER.encode())
        os.chmod(self.install.path("lib", "zelvo", "Zelvo"), 0o755)

    def start(self, home, launcher=None, arguments=(), **env):
        record = os.path.join(self.root, "record")
        if os.path.exists(record):
            os.unlink(record)
        result = subprocess.run([launcher or self.install.launcher, *arguments],
                                env=player_env(home, ZELVO_TEST_RECORD=record, **env),
                                capture_output=True, text=True, timeout=20)
        check(result.returncode == 0, f"the launcher ended with {result.returncode}: {result.stderr}")
        check(os.path.exists(record), "the launcher did not start the program")
        folder, platform, count, *given = read(record).decode().splitlines()
        check(int(count) == len(given), f"the program was given {count} arguments: {given}")
        return folder, platform, given


def scenario_data_folder(args, root):
    started = Started(args, root)
    link = os.path.join(root, "bin", "zelvo")
    os.makedirs(os.path.dirname(link))
    os.symlink(started.install.launcher, link)

    cases = [
        # what, environment ({root} is the test's folder), launcher, data folder, platform
        ("a fresh player", {}, None, "home/.local/share/zelvo", "unset"),
        ("XDG_DATA_HOME", {"XDG_DATA_HOME": "{root}/data"}, None, "data/zelvo", "unset"),
        ("a relative XDG_DATA_HOME", {"XDG_DATA_HOME": "data"}, None, "home/.local/share/zelvo", "unset"),
        ("ZELVO_HOME", {"ZELVO_HOME": "{root}/my games/zelvo", "XDG_DATA_HOME": "{root}/data"}, None,
         "my games/zelvo", "unset"),
        ("the player's platform", {"QT_QPA_PLATFORM": "wayland"}, None, "home/.local/share/zelvo", "wayland"),
        ("a link to the launcher", {}, link, "home/.local/share/zelvo", "unset"),
    ]
    for what, env, launcher, expected, expected_platform in cases:
        home = os.path.join(root, "home")
        for leftover in (home, os.path.join(root, "data"), os.path.join(root, "my games")):
            shutil.rmtree(leftover, ignore_errors=True)
        os.makedirs(home)
        folder, platform, given = started.start(home, launcher, **{k: v.format(root=root) for k, v in env.items()})
        expected = os.path.join(root, expected)
        check(folder == expected, f"{what}: the program started in {folder}, not {expected}")
        check(platform == expected_platform, f"{what}: QT_QPA_PLATFORM was {platform}")
        check(given == [], f"{what}: the program was given {given}")
        check(same_sounds(started.install, folder), f"{what}: the seven sounds are not in {folder}")
        check(sorted(os.listdir(folder)) == sorted(SOUNDS), f"{what}: the folder holds {os.listdir(folder)}")

    # The game's own options reach it as they were given, which checks them.
    home = os.path.join(root, "home")
    for arguments in (["--scale", "1.5"], ["--motion=on"], ["--motion", "off", "--scale=2", "--scale", "1"],
                      ["--language=en", "--motion", "on"], ["--scale", "--motion"], ["--pace", "untimed"],
                      ["--pace=first-move"]):
        _, _, given = started.start(home, arguments=arguments)
        check(given == arguments, f"zelvo {' '.join(arguments)}: the program was given {given}, not {arguments}")

    result = subprocess.run([started.install.launcher], env={"PATH": os.environ.get("PATH", "/bin")},
                            capture_output=True, text=True, timeout=20)
    check(result.returncode == 1 and "HOME is not set" in result.stderr,
          f"without HOME: exit code {result.returncode}, said {result.stderr!r}")


def scenario_sounds_refreshed(args, root):
    """Missing and stale copies of the sounds are replaced; a sound the player put there
    after the installed one was made stays."""
    started = Started(args, root)
    built = 1e9  # the installed sounds' time, long before any copy is made
    for name in SOUNDS:
        os.utime(os.path.join(started.install.sound_dir, name), (built, built))
    home = os.path.join(root, "home")
    os.makedirs(home)
    folder, _, _ = started.start(home)

    stale, lost, updated, own = (os.path.join(folder, name) for name in SOUNDS[:4])
    write(stale, b"older")
    os.utime(stale, (0, 0))
    os.unlink(lost)
    # An update brings a sound made after the one copied, yet before the copy was made.
    update = os.path.join(started.install.sound_dir, os.path.basename(updated))
    write(update, read(update) + b"\0\0")
    os.utime(update, (built + 60, built + 60))
    write(own, b"the player's own")
    started.start(home)

    for path, expected in ((stale, "installed"), (lost, "installed"), (updated, "installed"), (own, "own")):
        installed = os.path.join(started.install.sound_dir, os.path.basename(path))
        is_installed = os.path.isfile(path) and filecmp.cmp(installed, path, shallow=False)
        check(is_installed == (expected == "installed"), f"{os.path.basename(path)} is not the {expected} one")
    check(sorted(os.listdir(folder)) == sorted(SOUNDS), f"the folder holds {os.listdir(folder)}")


# --- what a desktop reads -----------------------------------------------------------

def scenario_desktop_files(args, root):
    install = Install(args, root)
    desktop = install.path("share", "applications", APP_ID + ".desktop")
    manual = install.path("share", "man", "man6", "zelvo.6.gz")

    result = run(["desktop-file-validate", desktop])
    check(not (result.stdout + result.stderr).strip(), f"desktop-file-validate said:\n{result.stdout}{result.stderr}")
    # The whole tree, so that the metadata's launchable must name an installed entry.
    result = run(["appstreamcli", "validate-tree", "--no-net", install.prefix])
    check(not re.search(r"^\s*[EWI]: ", result.stdout, re.M), f"appstreamcli said:\n{result.stdout}")
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    result = run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", manual], env=env)
    check(not result.stderr, f"man warned:\n{result.stderr}")
    # Every key of the README's table is in the manual page's.
    readme = read(os.path.join(args.source, "README.md")).decode()
    table = readme[readme.index("| key | does |"):].split("\n\n")[0]
    readme_keys = {key.lower() for row in re.findall(r"^\| ([^|]+) \|", table, re.M)[1:] for key in row.split(", ")}
    page = gzip.decompress(read(manual)).decode()
    section = page[page.index(".SH KEYS"):].split("\n.SH ")[0]
    page_keys = {key.lower() for line in re.findall(r"^\.B (.+)$", section, re.M)
                 for key in re.sub(r"\\f[BR]", "", line).split(", ")}
    check(readme_keys == page_keys, f"the README's keys {sorted(readme_keys - page_keys)} are not in the manual "
          f"page, its {sorted(page_keys - readme_keys)} not in the README")

    # What the entry names is installed: its command, and its icon at every size.
    entry = desktop_entry(desktop)
    check(entry["Exec"] == "zelvo" and os.access(install.launcher, os.X_OK),
          f"the entry runs {entry['Exec']!r}, not the installed games/zelvo")
    for size in ICON_SIZES:
        icon = install.path("share", "icons", "hicolor", f"{size}x{size}", "apps", entry["Icon"] + ".png")
        check(os.path.isfile(icon), f"no {size} px icon named {entry['Icon']}")
        check(png_size(icon) == (size, size), f"the {size} px icon is {png_size(icon)}")


# --- the Debian package -------------------------------------------------------------

def package_files(version):
    files = ["usr/games/zelvo", "usr/lib/zelvo/Zelvo",
             f"usr/share/applications/{APP_ID}.desktop", f"usr/share/metainfo/{APP_ID}.metainfo.xml",
             "usr/share/man/man6/zelvo.6.gz", "usr/share/doc/zelvo/copyright", "usr/share/doc/zelvo/changelog.gz",
             "usr/share/doc/zelvo/changelog.Debian.gz", "usr/share/lintian/overrides/zelvo"]
    files += [f"usr/share/zelvo/{name}" for name in SOUNDS]
    files += [f"usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in ICON_SIZES]
    return files


# The package installs in at most 3 MiB: the pictures are packed (windows/pack/PicturePack.cpp).
INSTALLED_SIZE_KIB = 3072


def source_copy(source, tree):
    """The files of the source tree, without its build trees, in a folder of their own: a
    package build writes into its tree and beside it."""
    listed = subprocess.run(["git", "-C", source, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            capture_output=True)
    if listed.returncode == 0:
        for name in filter(None, listed.stdout.decode().split("\0")):
            if os.path.isfile(os.path.join(source, name)):
                os.makedirs(os.path.dirname(os.path.join(tree, name)), exist_ok=True)
                shutil.copy2(os.path.join(source, name), os.path.join(tree, name), follow_symlinks=False)
    else:
        shutil.copytree(source, tree, symlinks=True, ignore=shutil.ignore_patterns("build*", ".git"))


def clone(tree):
    """The copy made a clone of its own, its files the one commit, as a packager's clone is."""
    git = ["git", "-C", tree, "-c", "user.name=Zelvo", "-c", "user.email=zelvo@zelvo.org"]
    run(git + ["init", "-q"])
    run(git + ["add", "-A"])
    run(git + ["commit", "-q", "-m", "The tree under test"],
        env=dict(os.environ, GIT_AUTHOR_DATE="2026-12-16T00:00:00Z", GIT_COMMITTER_DATE="2026-12-16T00:00:00Z"))


def build_package(args, folder, with_source=False, **env):
    """Builds the binary package as the README does, in a copy of the source tree under
    folder, and the source package too if asked (from the upstream tarball that
    scripts/orig-tarball.sh makes of a clone); returns the .changes, the build log and
    the tree."""
    tree = os.path.join(folder, "zelvo")
    source_copy(args.source, tree)
    if with_source:
        clone(tree)
        tarball = run(["bash", os.path.join(tree, "scripts", "orig-tarball.sh")]).stdout.strip()
        check(os.path.abspath(os.path.join(tree, tarball)) == os.path.join(folder, f"zelvo_{args.version}.orig.tar.xz"),
              f"scripts/orig-tarball.sh made {tarball}")
    log = os.path.join(folder, "build.log")
    jobs = len(os.sched_getaffinity(0))
    with open(log, "w") as out:
        # The log names its parallel jobs as a buildd's does: blhc looks that many lines
        # past CMake's "Building CXX object" for the compiler's command, which parallel
        # jobs print further down (only ten lines when the log does not say).
        out.write(f"DEB_BUILD_OPTIONS=parallel={jobs}\n")
        out.flush()
        built = subprocess.run(["dpkg-buildpackage", "-us", "-uc", f"-j{jobs}"] + ([] if with_source else ["-b"]),
                               cwd=tree, stdout=out, stderr=subprocess.STDOUT, env=dict(os.environ, **env))
    check(built.returncode == 0, f"dpkg-buildpackage ended with {built.returncode}:\n" + read(log).decode()[-3000:])
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    changes = glob.glob(os.path.join(folder, "*.changes"))
    check([os.path.basename(c) for c in changes] == [f"zelvo_{args.version}-1_{arch}.changes"],
          f"dpkg-buildpackage made {changes}")
    return changes[0], log, tree


def same_packages(first, second):
    """Whether the two builds' packages are the same to the byte."""
    debs = [sorted(glob.glob(os.path.join(os.path.dirname(changes), "*.deb"))) for changes in (first, second)]
    check([os.path.basename(d) for d in debs[0]] == [os.path.basename(d) for d in debs[1]],
          f"the two builds made {debs}")
    differ = [os.path.basename(a) for a, b in zip(*debs) if not filecmp.cmp(a, b, shallow=False)]
    check(not differ, f"two builds of the same source differ in {differ} (diffoscope tells how)")


def autopkgtest(deb, tree):
    """Runs debian/tests on this machine with the package installed, and leaves the
    machine's packages as they were."""
    if os.geteuid() != 0:
        print("autopkgtest skipped: it installs the package, which needs root")
        return
    before = subprocess.run(["dpkg-query", "-W", "-f", "${db:Status-Abbrev}", "zelvo"], capture_output=True,
                            text=True).stdout
    try:
        result = subprocess.run(["autopkgtest", deb, tree + "/", "--", "null"], capture_output=True, text=True)
        said = result.stdout + result.stderr
        print("autopkgtest's summary:\n" + said[said.rfind("@@@@ summary"):].partition("\n")[2])
        check(result.returncode == 0, f"autopkgtest ended with {result.returncode}:\n{result.stdout[-3000:]}"
              f"{result.stderr[-2000:]}")
    finally:
        if not before.startswith("ii"):
            subprocess.run(["dpkg", "--purge", "zelvo"], capture_output=True)


def without_qt_texts(launcher, root):
    """Qt's translations are only recommended: on a machine without them (their folder
    hidden by an empty one) the Russian edition starts, plays and ends as before with all
    its own words; only the buttons of Qt's dialogs are then in English."""
    # A chroot has no root mount of its own for a namespace to hide a folder in.
    if os.geteuid() != 0 or subprocess.run(["unshare", "--mount", "true"], capture_output=True).returncode != 0:
        print("the start without Qt's translations skipped: hiding their folder needs root and a mount namespace")
        return
    folder = run(["/usr/lib/qt6/bin/qtpaths", "--query", "QT_INSTALL_TRANSLATIONS"]).stdout.strip()
    empty = os.path.join(root, "no Qt translations")
    os.makedirs(empty)
    hidden = ["unshare", "--mount", "sh", "-c", 'mount --bind "$0" "$1" && shift && exec "$@"', empty, folder]
    first_name, said = first_start(launcher, os.path.join(root, "without-qt-translations"), "ru", hidden)
    check(MISSING_TEXTS not in said and first_name == FIRST_RUNS_NAME["ru"],
          f"without Qt's translations the Russian edition named its first record {first_name!r} and said {said}")


def scenario_package(args, root):
    changes, log, tree = build_package(args, os.path.join(root, "first"), with_source=True)
    # Again elsewhere, later, in another time zone and with another umask: the same bytes.
    umask = os.umask(0o002)
    try:
        second, _, _ = build_package(args, os.path.join(root, "second", "build"), TZ="Asia/Vladivostok")
    finally:
        os.umask(umask)
    same_packages(changes, second)
    deb = changes.replace(".changes", ".deb")
    check(os.path.isfile(deb), f"no {deb}")

    source_files = [f"zelvo_{args.version}.orig.tar.xz", f"zelvo_{args.version}-1.debian.tar.xz",
                    f"zelvo_{args.version}-1.dsc"]
    missing = [name for name in source_files if not os.path.isfile(os.path.join(os.path.dirname(changes), name))]
    check(not missing, f"the source package lacks {missing}")
    # dh_auto_test ran the rules' and the files' suites, and only those.
    built = read(log).decode(errors="replace")
    suites = set(re.findall(r"^\s*\d+/\d+ Test\s+#\d+: (\w+)\.", built, re.M))
    check(suites == {"engine", "storage"} and "100% tests passed" in built,
          f"the package build ran the suites {sorted(suites)}:\n" + built[built.find("dh_auto_test"):][:3000])

    fields = dict(line.split(": ", 1) for line in run(
        ["dpkg-deb", "--showformat", "Package: ${Package}\nVersion: ${Version}\nSection: ${Section}\n"
         "Maintainer: ${Maintainer}\nDepends: ${Depends}\nRecommends: ${Recommends}\n"
         "Installed-Size: ${Installed-Size}\n", "--show", deb]).stdout.splitlines())
    # The game's version is its upstream part, written once in the project.
    expected = {"Package": "zelvo", "Version": f"{args.version}-1", "Section": "games", "Maintainer": MAINTAINER,
                "Recommends": "qt6-translations-l10n, qt6-wayland"}
    check({k: fields[k] for k in expected} == expected, f"the control fields are {fields}")
    depends = {re.sub(r"\s*\(.*\)", "", d).strip() for d in fields["Depends"].split(",")}
    # Named by hand (loaded at run time) and found by dpkg-shlibdeps (linked).
    wanted = {"qt6-qpa-plugins", "fonts-dejavu-core", "libc6", "libqt6widgets6", "libpulse0", "libzstd1"}
    check(wanted <= depends, f"Depends lacks {wanted - depends}")
    check(not [d for d in depends if "multimedia" in d], f"Depends names Qt Multimedia: {depends}")
    check("qt6-translations-l10n" not in depends, "Qt's translations are a Depends")
    print(f"Installed-Size: {fields['Installed-Size']} KiB")
    check(int(fields["Installed-Size"]) <= INSTALLED_SIZE_KIB,
          f"the package installs {fields['Installed-Size']} KiB, more than {INSTALLED_SIZE_KIB}")

    listing = run(["dpkg-deb", "--contents", deb]).stdout.splitlines()
    files = {line.split()[-1].removeprefix("./"): line.split()[:2] for line in listing
             if not line.endswith("/")}
    check(sorted(files) == sorted(package_files(args.version)),
          f"the package holds {sorted(files)}, not {sorted(package_files(args.version))}")
    for path, (mode, owner) in files.items():
        executable = path in ("usr/games/zelvo", "usr/lib/zelvo/Zelvo")
        check(mode == ("-rwxr-xr-x" if executable else "-rw-r--r--") and owner == "root/root",
              f"{path} is {mode} {owner}")

    unpacked = os.path.join(root, "unpacked")
    run(["dpkg-deb", "--extract", deb, unpacked])
    program = os.path.join(unpacked, "usr/lib/zelvo/Zelvo")
    described = run(["file", "-b", program]).stdout
    check("ELF" in described and ", stripped" in described, f"the program is {described.strip()}")
    result = subprocess.run([os.path.join(unpacked, "usr/games/zelvo"), "--version"], capture_output=True, text=True)
    check(result.stdout.startswith(f"zelvo {args.version}\n"), f"zelvo --version printed {result.stdout!r}")
    check_editions(os.path.join(unpacked, "usr/games/zelvo"), root)
    without_qt_texts(os.path.join(unpacked, "usr/games/zelvo"), root)
    changelog = gzip.decompress(read(os.path.join(unpacked, "usr/share/doc/zelvo/changelog.gz"))).decode()
    check(changelog.startswith(f"zelvo ({args.version}) "), f"the changelog begins {changelog.splitlines()[0]!r}")
    release = ElementTree.parse(os.path.join(unpacked, f"usr/share/metainfo/{APP_ID}.metainfo.xml")).find(
        "releases/release")
    check(release is not None and release.get("version") == args.version,
          f"the metadata's latest release is not {args.version}")

    # Control flow protection is not asked: Debian 12's C start-up files lack its marker,
    # so no program there has it.
    result = subprocess.run(["hardening-check", "--nocfprotection", program], capture_output=True, text=True)
    print("hardening-check said:\n" + result.stdout + result.stderr)
    check(result.returncode == 0, "hardening-check finds a protection missing")
    result = subprocess.run(["blhc", log], capture_output=True, text=True)
    check(result.returncode == 0, f"blhc finds flags missing in the build log:\n{result.stdout}{result.stderr}")

    # The source package's and the binary one's: every tag lintian would show is mended,
    # or overridden with its reason in debian/source/lintian-overrides or
    # debian/zelvo.lintian-overrides.
    lintian = ["lintian", "--pedantic", "--display-info"] + (["--allow-root"] if os.geteuid() == 0 else []) + [changes]
    result = subprocess.run(lintian, capture_output=True, text=True)
    print("lintian said:\n" + (result.stdout + result.stderr or "nothing\n"))
    tags = re.findall(r"^[EWIPX]: zelvo[^:]*: \S+", result.stdout, re.M)
    check(result.returncode == 0 and not tags, f"lintian tags {tags}, neither mended nor overridden with a reason")

    autopkgtest(deb, tree)


# --- the installed game under X -----------------------------------------------------

def scenario_installed_game(args, root):
    display = os.environ.get("ZELVO_E2E_DISPLAY")
    if not display:
        print("skipped: ZELVO_E2E_DISPLAY names no X display")
        return SKIP
    install = Install(args, root)
    home = os.path.join(root, "home")
    os.makedirs(home)
    screen = e2e.Screen(display)
    for name in ("XDG_DATA_HOME", "ZELVO_HOME", "QT_QPA_PLATFORM"):
        screen.env.pop(name, None)
    try:
        game = e2e.Game(screen, install.launcher, home, HOME=home)
        game.wait_for_window()
        wm_class = re.findall(r'"([^"]*)"', screen.run("xprop", "-id", game.window, "WM_CLASS"))
        entry = desktop_entry(install.path("share", "applications", APP_ID + ".desktop"))
        check(wm_class[-1:] == [entry["StartupWMClass"]],
              f"the window's class is {wm_class}, the entry expects {entry['StartupWMClass']}")
        folder = os.path.join(home, ".local", "share", "zelvo")
        check(same_sounds(install, folder), f"the seven sounds are not in {folder}")
        e2e.exit_by_button(screen, game)
        check(os.path.isfile(os.path.join(folder, "options.dat")), "no options.dat in the data folder after Exit")
    except Failure:
        os.makedirs(args.failures, exist_ok=True)
        shot = os.path.join(args.failures, "installed-game.png")
        screen.screenshot(shot)
        print(f"screenshot: {shot}")
        raise
    finally:
        for game in e2e.Game.running:
            game.stop()
            output = game.process.stdout.read().decode(errors="replace").strip()
            if output:
                print("the program said:\n" + output)
    return 0


SCENARIOS = {
    "launcher-options": scenario_launcher_options,
    "editions": scenario_editions,
    "data-folder": scenario_data_folder,
    "sounds-refreshed": scenario_sounds_refreshed,
    "desktop-files": scenario_desktop_files,
    "package": scenario_package,
    "installed-game": scenario_installed_game,
}


class Arguments:
    def __init__(self, argv):
        self.scenario, self.cmake, source, build, self.version, failures = argv
        self.source = os.path.abspath(source)
        self.build = os.path.abspath(build)
        self.failures = os.path.abspath(failures)


def main():
    args = Arguments(sys.argv[1:])
    root = tempfile.mkdtemp(prefix="zelvo-install-")
    try:
        code = SCENARIOS[args.scenario](args, root)
    except (Failure, OSError, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        shutil.rmtree(root, ignore_errors=True)
    if code == SKIP:
        return SKIP
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
