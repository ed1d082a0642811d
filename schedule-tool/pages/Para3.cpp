/*
 * Edits one special-date list at a time. The user opens a folder, picks one of six SDATEnn.DAT
 * files, adds or deletes month and day pairs, and saves. The dates live in the shared table
 * g_specialDates with m_nDateCount entries in use, and each edit changes the table and the
 * on-screen list together so line k shows entry k. loadDates reads a file into the table and
 * redraws it; saving writes the count back through WriteSpecialDates.
 */
#include "Para3.h"

#include "SpecialDateFile.h"
#include "SpecialDateForm.h"
#include "SpecialDateText.h"
#include "dialog/DataExchange.h"

#include <QDir>
#include <QFile>
#include <algorithm>

using namespace SpecialDateControl;

namespace {

const QStringList kProgramNames = {"第一组程序", "第二组程序", "第三组程序",
                                   "第四组程序", "第五组程序", "第六组程序"};

// Program 0 gives "SDATE01.DAT" and program 5 gives "SDATE06.DAT".
QString dateFileName(int program) {
    return QStringLiteral("SDATE%1.DAT").arg(program + 1, 2, 10, QLatin1Char('0'));
}

// A file counts as present only when it opens for reading. The handle closes when file leaves
// scope.
bool canOpen(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

} // namespace

CPara3::CPara3(Prompts& prompts)
    : DialogPage(SpecialDateForm(), prompts) {
    onClicked(OpenFolder, [this] { OnOpenFolder(); });
    onSelectionChanged(Program, [this] { OnSelchangeProgram(); });
    onClicked(Add, [this] { OnAddDate(); });
    onClicked(Save, [this] { OnSaveDates(); });
    onClicked(Delete, [this] { OnDeleteDate(); });
    onClicked(Exit, [this] { OnExit(); });
}

bool CPara3::OnInitDialog() {
    // Every table entry starts at month 0, day 0, and no list is in use.
    g_specialDates.fill({});
    m_nDateCount = 0;
    m_nProgram = 0;
    DialogPage::OnInitDialog();
    Controls& c = controls();
    // Month and day start on their first entries, "01".
    c.setSelection(Month, 0);
    c.setSelection(Day, 0);
    // No list is chosen until a folder is opened.
    c.setItems(Program, kProgramNames);
    // The page has always shown this label with a plain colon, unlike the form.
    c.setText(FolderLabel, QStringLiteral("保存路径:"));
    return true;
}

void CPara3::DoDataExchange(DataExchange& dx) {
    // Only the folder path is exchanged. The date list and the program combo are set directly.
    dx.text(Folder, m_strPath);
}

void CPara3::ShowDates() {
    QStringList lines;
    for (int k = 0; k < m_nDateCount; ++k)
        lines << DateText(g_specialDates[k]);
    controls().setItems(DateList, lines);
    // Selects the last line; an empty list passes -1.
    controls().setSelection(DateList, int(lines.size()) - 1); // none when empty
    UpdateData(false);
}

void CPara3::OnOpenFolder() {
    if (const auto folder = prompts().chooseFolder(QStringLiteral("请选择文件夹："))) {
        m_strPath = *folder;
        // The first list that has a file in the folder is shown.
        for (int i = 0; i < int(kProgramNames.size()); ++i) {
            if (!canOpen(datePath(i)))
                continue;
            m_nProgram = i;
            loadDates();
            controls().setSelection(Program, i);
            return;
        }
    }
    // A cancelled chooser or a folder without lists: the list on screen goes, the files stay.
    m_nDateCount = 0;
    controls().clearItems(DateList);
    // The previous program stays selected in the combo even though its dates are no longer shown.
    controls().setSelection(Program, m_nProgram);
    UpdateData(false);
}

void CPara3::OnSelchangeProgram() {
    if (m_strPath.isEmpty()) {
        message(QStringLiteral("请先设置定时程序保存路径！！"));
        return;
    }
    const int choice = controls().selection(Program);
    // Choosing the list already shown keeps unsaved edits. Any other choice reloads from the file
    // and drops them.
    if (choice == m_nProgram)
        return;
    m_nProgram = choice;
    loadDates();
}

void CPara3::OnAddDate() {
    // A choice without selection reads as -1, so it stores 0.
    const SPECIAL_DATE date{quint8(controls().selection(Month) + 1),
                            quint8(controls().selection(Day) + 1)};
    const auto listed = g_specialDates.begin() + m_nDateCount;
    // A date already in the used part of the table is ignored without a message. Entries past
    // m_nDateCount are not searched.
    if (std::find(g_specialDates.begin(), listed, date) != listed)
        return;
    if (m_nDateCount >= SPECIAL_DATE_CAPACITY) {
        message(QStringLiteral("最多只能设置%1个特殊日期！").arg(SPECIAL_DATE_CAPACITY),
                MessageIcon::Exclamation);
        return;
    }
    // Table and list grow together, so the new line's index equals the new date's index.
    g_specialDates[m_nDateCount++] = date;
    // addItem returns the new line's index, which then becomes the selection.
    controls().setSelection(DateList, controls().addItem(DateList, DateText(date)));
}

void CPara3::OnDeleteDate() {
    const int k = controls().selection(DateList);
    // Nothing happens when no line is selected.
    if (k < 0)
        return;
    controls().removeItem(DateList, k);
    const int remaining = controls().itemCount(DateList);
    if (remaining > 0)
        controls().setSelection(DateList, std::min(k, remaining - 1));

    const auto listed = g_specialDates.begin() + m_nDateCount;
    // Entries k+1 to count-1 shift down by one, and the vacated last slot is cleared so unused
    // entries stay zero.
    std::copy(g_specialDates.begin() + k + 1, listed, g_specialDates.begin() + k);
    g_specialDates[--m_nDateCount] = {};
}

void CPara3::OnSaveDates() {
    if (m_strPath.isEmpty()) {
        message(QStringLiteral("请先设置定时程序保存路径！！"));
        return;
    }
    // The file is chosen by the combo's current selection, which also becomes m_nProgram.
    m_nProgram = controls().selection(Program);
    const SpecialDateWriteResult result = WriteSpecialDates(datePath(m_nProgram), m_nDateCount);
    if (result.ok)
        message(QStringLiteral("保存成功！"));
    else
        message(QStringLiteral("保存失败：%1").arg(result.error), MessageIcon::Exclamation);
}

void CPara3::OnExit() {
    // Without a close request, Exit does nothing.
    if (m_closeRequest)
        m_closeRequest();
}

QString CPara3::datePath(int program) const {
    // QDir joins the folder and file name with the right separator.
    return QDir(m_strPath).filePath(dateFileName(program));
}

void CPara3::loadDates() {
    QString error;
    // A missing file gives count 0 and no error, so the page shows an empty list without a
    // message.
    m_nDateCount = ReadSpecialDates(datePath(m_nProgram), &error);
    ShowDates();
    if (!error.isEmpty())
        message(QStringLiteral("读取失败：%1").arg(error), MessageIcon::Exclamation);
}

void CPara3::message(const QString& text, MessageIcon icon) {
    prompts().showMessage(QStringLiteral("信息提示框"), text, icon, MessageButtons::Ok);
}
