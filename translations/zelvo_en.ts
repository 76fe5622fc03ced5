<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>Zelvo</name>
    <message>
        <source>Игра Zelvo уже запущена в этой папке.</source>
        <translation>Zelvo is already running in this folder.</translation>
    </message>
    <message>
        <source>нет устройства для вывода звука</source>
        <translation>there is no sound output device</translation>
    </message>
    <message>
        <source>звуковой сервер не отвечает</source>
        <translation>the sound server is not responding</translation>
    </message>
    <message>
        <source>пропала связь со звуковым сервером</source>
        <translation>the connection to the sound server was lost</translation>
    </message>
    <message>
        <source>Не удаётся воспроизвести %1: это не звуковой файл WAVE в формате PCM (8 или 16 бит, моно или стерео, от %2 до %3 Гц)</source>
        <translation>Cannot play %1: it is not a PCM WAVE sound file (8 or 16 bits, mono or stereo, %2 to %3 Hz)</translation>
    </message>
    <message>
        <source>Пропала связь со звуковым сервером</source>
        <translation>The connection to the sound server was lost</translation>
    </message>
    <message>
        <source>Не удаётся воспроизвести %1: %2</source>
        <translation>Cannot play %1: %2</translation>
    </message>
    <message>
        <source>звуковой сервер не принял звук</source>
        <translation>the sound server refused the sound</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик: больше %2 МБ</source>
        <translation>The file %1 is too large: over %2 MB</translation>
    </message>
    <message>
        <source>Неизвестный</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>Файл %1 не является сохранённой игрой Zelvo: %2</source>
        <translation>The file %1 is not a saved Zelvo game: %2</translation>
    </message>
    <message>
        <source>в строке %1 записано «%2», а должно быть число от %3 до %4</source>
        <translation>line %1 reads “%2” instead of a number from %3 to %4</translation>
    </message>
    <message>
        <source>строк в нём %1, а должно быть %2</source>
        <translation>it has %1 lines instead of %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 секунд</source>
        <translation>
            <numerusform>%1 second</numerusform>
            <numerusform>%1 seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 очков</source>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
    <message>
        <source>Цепочка, вдвое: %1</source>
        <translation>Chain, paid double: %1</translation>
    </message>
    <message>
        <source>время вышло</source>
        <translation>time&apos;s up</translation>
    </message>
    <message>
        <source>ходов нет</source>
        <translation>no moves left</translation>
    </message>
    <message>
        <source>Пауза.</source>
        <translation>Paused.</translation>
    </message>
    <message>
        <source>Игра продолжается.</source>
        <translation>Game resumed.</translation>
    </message>
    <message numerus="yes">
        <source>%1 часов</source>
        <translation>
            <numerusform>%1 hour</numerusform>
            <numerusform>%1 hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 минут</source>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Осталось %1.</source>
        <translation>%1 left.</translation>
    </message>
    <message>
        <source>Новый рекорд: %1 место из 9.</source>
        <translation>New high score: place %1 of 9.</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Столбец %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Новый рекорд</source>
        <translation>New high score</translation>
    </message>
    <message>
        <source>Вы установили новый рекорд!!!</source>
        <translation>You have set a new high score!</translation>
    </message>
    <message>
        <source>Имя игрока</source>
        <translation>Player name</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Об игре</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Вернуться в игру</source>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Черепаха</source>
        <translation>Turtle</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>Очки: </source>
        <translation>Score: </translation>
    </message>
    <message>
        <source>Часы: </source>
        <translation>Hours: </translation>
    </message>
    <message>
        <source>Минуты: </source>
        <translation>Minutes: </translation>
    </message>
    <message>
        <source>Секунды: </source>
        <translation>Seconds: </translation>
    </message>
    <message>
        <source>Лучший результат: </source>
        <translation>High score: </translation>
    </message>
    <message>
        <source>Игра окончена</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Игра на паузе</source>
        <translation>Game paused</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Загрузить игру</source>
        <translation>Load game</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Файл настроек options.dat был повреждён и восстановлен. Прежний файл сохранён как options.dat.bak.</source>
        <translation>The options file options.dat was damaged and has been repaired. The old file is kept as options.dat.bak.</translation>
    </message>
    <message>
        <source>Файл настроек options.dat повреждён: недостающие настройки взяты по умолчанию. Копию файла сохранить не удалось, поэтому он останется как есть.</source>
        <translation>The options file options.dat is damaged: the missing options take their defaults. No copy of the file could be made, so it is left as it is.</translation>
    </message>
    <message>
        <source>Звуковые файлы не найдены.</source>
        <translation>The sound files were not found.</translation>
    </message>
    <message>
        <source>Звук отключён до следующего запуска игры. %1.</source>
        <translation>Sound is off until the game starts again. %1.</translation>
    </message>
    <message>
        <source>Размер окна</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>Со следующего запуска игры её окна будут размером %1.</source>
        <translation>From its next start, the game will show its windows at %1.</translation>
    </message>
    <message>
        <source>Размер окна %1 не удалось запомнить: файл settings.ini не записывается.</source>
        <translation>The window size %1 could not be saved: settings.ini cannot be written.</translation>
    </message>
    <message>
        <source>Плавное движение %1 только до выхода из игры: файл settings.ini не записывается.</source>
        <translation>Smooth motion is %1 only until you quit the game: settings.ini cannot be written.</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>on</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Прервать текущую игру?</source>
        <translation>Abandon the current game?</translation>
    </message>
    <message>
        <source>Игра окончилась, пока было открыто окно сохранения, поэтому она не сохранена.</source>
        <translation>The game ended while the save dialog was open, so it was not saved.</translation>
    </message>
    <message>
        <source>оранжевый</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>розовый</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>red</translation>
    </message>
    <message>
        <source>голубой</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>фиолетовый</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>белый</source>
        <translation>white</translation>
    </message>
    <message>
        <source>зелёный</source>
        <translation>green</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the code of the language of these texts</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>Весёлая игра с шариками</source>
        <translation>A cheerful game of coloured balls</translation>
    </message>
    <message>
        <source>Игра и код: команда Zelvo</source>
        <translation>Game and code: the Zelvo team</translation>
    </message>
    <message>
        <source>Рисунки и звуки: сделаны программой</source>
        <translation>Pictures and sounds: made by a program</translation>
    </message>
    <message>
        <source>Стрелки</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>курсор</source>
        <translation>cursor</translation>
    </message>
    <message>
        <source>Пробел, Enter</source>
        <translation>Space, Enter</translation>
    </message>
    <message>
        <source>как щелчок по шарику</source>
        <translation>like a click on a ball</translation>
    </message>
    <message>
        <source>новая игра</source>
        <translation>new game</translation>
    </message>
    <message>
        <source>рекорды</source>
        <translation>high scores</translation>
    </message>
    <message>
        <source>помощь</source>
        <translation>help</translation>
    </message>
    <message>
        <source>об игре</source>
        <translation>about</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>звук</source>
        <translation>sound</translation>
    </message>
    <message>
        <source>время</source>
        <translation>time left</translation>
    </message>
    <message>
        <source>открыть</source>
        <translation>load</translation>
    </message>
    <message>
        <source>записать</source>
        <translation>save</translation>
    </message>
    <message>
        <source>свернуть</source>
        <translation>minimise</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>размер окна</source>
        <translation>window size</translation>
    </message>
    <message>
        <source>движение</source>
        <translation>smooth motion</translation>
    </message>
    <message>
        <source>закрыть окно поверх игры</source>
        <translation>close the window over the game</translation>
    </message>
    <message>
        <source>Поздравляем!</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <source>ВЫ УСТАНОВИЛИ</source>
        <translation>YOU HAVE SET</translation>
    </message>
    <message>
        <source>НОВЫЙ РЕКОРД!</source>
        <translation>A NEW HIGH SCORE!</translation>
    </message>
    <message>
        <source>Введите ваше имя:</source>
        <translation>Enter your name:</translation>
    </message>
    <message>
        <source>Правила</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>помощь!</source>
        <translation>help!</translation>
    </message>
    <message>
        <source>НОВАЯ ИГРА</source>
        <translation>NEW GAME</translation>
    </message>
    <message>
        <source>РЕКОРДЫ</source>
        <translation>SCORES</translation>
    </message>
    <message>
        <source>ПОМОЩЬ!</source>
        <translation>HELP!</translation>
    </message>
    <message>
        <source>ОБ ИГРЕ</source>
        <translation>ABOUT</translation>
    </message>
    <message>
        <source>Очки:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Время:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Рекорд:</source>
        <translation>High score:</translation>
    </message>
    <message>
        <source>ДОМОЙ</source>
        <translation>BACK</translation>
    </message>
    <message>
        <source>Лучшие игроки:</source>
        <translation>High scores:</translation>
    </message>
    <message>
        <source>Звук включён.</source>
        <translation>Sound on.</translation>
    </message>
    <message>
        <source>Звук выключен.</source>
        <translation>Sound off.</translation>
    </message>
    <message>
        <source>Плавное движение</source>
        <translation>Smooth motion</translation>
    </message>
    <message>
        <source>Плавное движение %1.</source>
        <translation>Smooth motion is %1.</translation>
    </message>
    <message>
        <source>пауза</source>
        <comment>the sign over the hidden board</comment>
        <translation>paused</translation>
    </message>
    <message>
        <source>Игра Zelvo не может начаться, пока есть %1. Удалите его и запустите игру снова.</source>
        <translation>Zelvo cannot start while %1 is there. Remove it and start the game again.</translation>
    </message>
    <message>
        <source>Окна игры размером %1 не помещаются на этом экране, поэтому открыты меньше. Размер %1 сохранён для экрана побольше.</source>
        <translation>The game&apos;s windows at size %1 do not fit this screen, so they are open smaller. Size %1 is kept for a larger screen.</translation>
    </message>
    <message>
        <source>−%1.</source>
        <translation>−%1.</translation>
    </message>
    <message>
        <source>игра окончена</source>
        <translation>the game is over</translation>
    </message>
    <message>
        <source>Подсказки нет: %1.</source>
        <translation>No hint: %1.</translation>
    </message>
    <message>
        <source>подсказка, −3 очка</source>
        <translation>hint, −3 points</translation>
    </message>
    <message>
        <source>игра на паузе</source>
        <translation>the game is paused</translation>
    </message>
    <message>
        <source>Без времени.</source>
        <translation>Untimed.</translation>
    </message>
    <message>
        <source>Новая игра, %1. F1 — помощь.</source>
        <translation>New game, %1. F1 for help.</translation>
    </message>
    <message>
        <source>На время</source>
        <translation>Timed</translation>
    </message>
    <message>
        <source>Без времени</source>
        <translation>Untimed</translation>
    </message>
    <message>
        <source>На время с первого хода</source>
        <translation>Timed from the first move</translation>
    </message>
    <message>
        <source>темп</source>
        <translation>pace</translation>
    </message>
    <message>
        <source>Файл рекордов без времени untimed.dat был повреждён и восстановлен. Прежний файл сохранён как untimed.dat.bak.</source>
        <translation>The untimed records file untimed.dat was damaged and has been repaired. The old file is kept as untimed.dat.bak.</translation>
    </message>
    <message>
        <source>Файл рекордов без времени untimed.dat повреждён: недостающие строки взяты по умолчанию. Копию файла сохранить не удалось, поэтому он останется как есть.</source>
        <translation>The untimed records file untimed.dat is damaged: the missing lines are taken from the defaults. No copy of the file could be kept, so it will be left as it is.</translation>
    </message>
    <message>
        <source>Темп</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>%1 — со следующей игры.</source>
        <translation>%1, from the next game.</translation>
    </message>
    <message>
        <source>%1 — со следующей игры, но только до выхода из игры: файл settings.ini не записывается.</source>
        <translation>%1, from the next game, but only until the game ends: settings.ini cannot be written.</translation>
    </message>
    <message>
        <source>Игра кончается, когда выходит время или не остаётся ходов. Подсказка стоит 3 очка.</source>
        <translation>The game ends when the time runs out or no swap is left. A hint costs 3 points.</translation>
    </message>
    <message>
        <source>настройки, игра их помнит</source>
        <translation>preferences the game remembers</translation>
    </message>
    <message>
        <source>Ряд исчезает: за шарик очко и секунда, за ряд, сложившийся при падении, — вдвое.</source>
        <translation>The line vanishes: a point and a second for each ball, double for a line made by the fall.</translation>
    </message>
    <message>
        <source>Наберите побольше очков: меняйте местами соседние шарики, чтобы три шарика одного цвета или больше встали в ряд или в столбец. Щёлкните по шарику и соседнему (стрелки и пробел) или перетащите шарик на соседний.</source>
        <translation>Score as many points as you can: swap neighbouring balls so that three or more of one colour line up in a row or a column. Click a ball, then its neighbour (arrows and Space), or drag a ball onto its neighbour.</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Время вышло.</source>
        <translation>Time&apos;s up.</translation>
    </message>
    <message>
        <source>Ходов нет.</source>
        <translation>No moves left.</translation>
    </message>
    <message>
        <source>Очки: %1.</source>
        <translation>Score: %1.</translation>
    </message>
    <message>
        <source>Строка %1: %2.</source>
        <translation>Row %1: %2.</translation>
    </message>
    <message>
        <source>Столбец %1: %2.</source>
        <translation>Column %1: %2.</translation>
    </message>
    <message>
        <source>Нет ряда, шарики вернулись.</source>
        <translation>No run, the balls went back.</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>очки</source>
        <translation>score</translation>
    </message>
    <message>
        <source>строка</source>
        <translation>row</translation>
    </message>
    <message>
        <source>столбец</source>
        <translation>column</translation>
    </message>
    <message>
        <source>Игра загружена: %1, %2.</source>
        <translation>Game loaded: %1, %2.</translation>
    </message>
    <message>
        <source>Игра записана в файл %1.</source>
        <translation>Game saved to the file %1.</translation>
    </message>
    <message>
        <source>%1, %2 место. Введите имя.</source>
        <translation>%1, place %2. Enter your name.</translation>
    </message>
    <message>
        <source>%1 место, %2, %3.</source>
        <translation>Place %1, %2, %3.</translation>
    </message>
    <message>
        <source>Новый рекорд: %1</source>
        <translation>New high score: %1</translation>
    </message>
    <message>
        <source>Игра загружена: %1.</source>
        <translation>Game loaded: %1.</translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>%1: строка %2, столбец %3. Ходов: %4.</source>
        <translation>%1: row %2, column %3. Moves: %4.</translation>
    </message>
</context>
</TS>
