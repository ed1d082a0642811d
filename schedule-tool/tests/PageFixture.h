#pragma once

#include "Para1.h"
#include "Para2.h"
#include "ScheduleForms.h"
#include "TestSupport.h"
#include "testing/ScriptedPrompts.h"

#include <QDir>
#include <memory>

// A schedule page of either variant over a card folder of its own, driven as a user would.
struct PageFixture {
    explicit PageFixture(bool special = false);

    CSchedulePage& operator*() { return *page; }
    CSchedulePage* operator->() { return page.get(); }
    Controls& controls() { return page->controls(); }

    // The card lies beside TemSch.DAT, so it can go away on its own.
    QString card() const { return folder.filePath(QStringLiteral("card")); }
    QString cardFile(const QString& name) const { return QDir(card()).filePath(name); }
    // The chooser answers with the card folder and the page opens it.
    void openCard();
    // A music file on the card that the open-file dialog can offer.
    QString musicFile(const QString& name) const;

    void setCheck(int id, bool checked);
    void setWeekdays(quint32 bits);
    void setStart(int hour, int minute, int second);
    QString lastMessage() const;
    QString shownNumber() const { return page->controls().text(ScheduleControl::TimerNumber); }

    TestFolder folder;
    ScriptedPrompts prompts;
    std::unique_ptr<CSchedulePage> page;
};
