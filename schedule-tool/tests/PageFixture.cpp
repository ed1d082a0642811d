/*
 * Builds a schedule page of either variant over its own card folder and drives it through control
 * clicks and list choices, with scripted prompts answering its dialogs.
 */
#include "PageFixture.h"

#include <QFile>

using namespace ScheduleControl;

PageFixture::PageFixture(bool special) {
    QDir().mkpath(card());
    if (special)
        page = std::make_unique<CPara2>(prompts);
    else
        page = std::make_unique<CPara1>(prompts);
    page->Create();
}

void PageFixture::openCard() {
    // The folder is queued before the click so that the page's folder chooser answers with the
    // card.
    prompts.folders << card();
    page->Click(OpenFolder);
}

QString PageFixture::musicFile(const QString& name) const {
    QDir(card()).mkpath(QStringLiteral("music"));
    const QString path = QDir(card()).filePath(QStringLiteral("music/") + name);
    WriteAll(path, "ID3");
    return path;
}

void PageFixture::setCheck(int id, bool checked) {
    // A click toggles the box, so it is clicked only when its state differs from the one asked
    // for.
    if (page->controls().isChecked(id) != checked)
        page->Click(id);
}

void PageFixture::setWeekdays(quint32 bits) {
    for (int day = 0; day < 7; ++day)
        setCheck(Sunday + day, bits & (1u << day));
}

void PageFixture::setStart(int hour, int minute, int second) {
    page->SelectEntry(StartHour, hour);
    page->SelectEntry(StartMinute, minute);
    page->SelectEntry(StartSecond, second);
}

QString PageFixture::lastMessage() const {
    return prompts.messages.empty() ? QString() : prompts.messages.back().text;
}
