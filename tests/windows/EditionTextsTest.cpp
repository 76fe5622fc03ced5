#include "ProgramFixture.h"
#include "platform/Language.h"
#include "windows/Announcements.h"

#include <memory>

namespace zelvo::windows {
namespace {

using storage::Edition;

class EditionTexts : public ProgramTest {
protected:
    // The Russian texts are the program's own and always installed (see the test main);
    // the English ones go on top of them for one case.
    static std::unique_ptr<QTranslator> speakIn(Edition edition)
    {
        return edition == Edition::English ? platform::installGameTexts(edition) : nullptr;
    }
};

TEST_F(EditionTexts, AMessageBoxReadsInTheEditionsLanguage)
{
    const struct {
        Edition edition;
        const char* caption;
        const char* text;
    } cases[] = {
        {Edition::Russian, "Ошибка", "Звуковые файлы не найдены."},
        {Edition::English, "Error", "The sound files were not found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.edition).toStdString());
        const auto texts = speakIn(c.edition);
        boxes.boxes.clear();
        start();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(c.text));
        stop();
    }
}

TEST_F(EditionTexts, CountsTakeEachLanguagesForms)
{
    const struct {
        Edition edition;
        engine::ClockValue clock;
        const char* said;
    } cases[] = {
        {Edition::Russian, {21, 2, 11}, "Осталось 21 час 2 минуты 11 секунд."},
        {Edition::English, {21, 2, 11}, "21 hours 2 minutes 11 seconds left."},
        {Edition::English, {0, 1, 1}, "1 minute 1 second left."},
        {Edition::English, {101, 0, 0}, "101 hours 0 minutes 0 seconds left."},
        {Edition::English, {0, 0, 3'000'000'001}, "3000000001 seconds left."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const auto texts = speakIn(c.edition);
        EXPECT_EQ(announcements::timeLeft(c.clock), QString::fromUtf8(c.said));
    }
}

} // namespace
} // namespace zelvo::windows
