#include "calculator_state.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "number_text.h"

namespace tsgxcalc {

CalculatorState::CalculatorState(char decimalSeparator)
    : separator_(decimalSeparator), sliderMaximum_(settingCount(kInitialSpringCount))
{
    for (int n = 1; n <= 3; ++n)
        tables_[static_cast<std::size_t>(n - 1)] = gravix::buildSettingTable(n, gravix::GripPosition::Inner);
    listRange_ = listRangeForButton(kFirstListRangeButton);
    buildChosenTable();
    sliderTable_ = table(springs_);
    showFirstSettingReaching(kStartWanted);
}

// ---------------------------------------------------------------------------
// What the window shows

WindowState CalculatorState::state() const
{
    if (browsing_)
        return listShown_ ? WindowState::BrowseWithList : WindowState::Browse;
    return listShown_ ? WindowState::EntryWithList : WindowState::Entry;
}

bool CalculatorState::shows(StateControl control) const
{
    switch (control) {
    case StateControl::Slider:
    case StateControl::PageSizePanel:
    case StateControl::ShownTension:
        return browsing_;
    case StateControl::WantedTensionEdit:
    case StateControl::FindSettingsButton:
        return !browsing_;
    case StateControl::ShowListButton:
        // Show List is offered in entry only, and only while the list is closed.
        return !browsing_ && !listShown_;
    case StateControl::TensionList:
    case StateControl::TensionListPanel:
        return listShown_;
    }
    return false;
}

ClientSize CalculatorState::clientSize() const
{
    if (listShown_)
        return kListClient;
    return browsing_ ? kBrowseClient : kEntryClient;
}

std::string CalculatorState::caption() const { return listShown_ ? kCaptionWithList : kCaption; }

std::string CalculatorState::resultText() const { return browsing_ ? kResultText : kEnterText; }

const gravix::SettingTable &CalculatorState::table(int springs) const
{
    if (springs < 1 || springs > 3)
        throw std::out_of_range("the calculator works with 1 to 3 springs");
    return tables_[static_cast<std::size_t>(springs - 1)];
}

// ---------------------------------------------------------------------------
// Steps the events share

void CalculatorState::buildChosenTable()
{
    tables_[static_cast<std::size_t>(springs_ - 1)] = gravix::buildSettingTable(springs_, grip_);
}

void CalculatorState::fillList()
{
    listItems_.clear();
    for (double tension : tensionsInRange(table(springs_), listRange_))
        listItems_.push_back(gravix::formatGeneral(tension, separator_));
    ++listFills_;
}

// Finding a setting: the slider's range and table become those of the chosen
// spring count and grip, and the shown tension is searched for in it.
void CalculatorState::takeUpChosenTable()
{
    const double wanted = gravix::readFloat(shownTension_, separator_).value_or(kUnreadableWanted);
    sliderMaximum_ = settingCount(springs_);
    if (sliderPosition_ > sliderMaximum_)
        sliderPosition_ = sliderMaximum_;
    buildChosenTable();
    sliderTable_ = table(springs_);
    if (listShown_)
        fillList();
    showFirstSettingReaching(wanted);
}

bool CalculatorState::sliderTableIsChosen() const
{
    return sliderTable_.springCount == springs_ && sliderTable_.grip == grip_;
}

void CalculatorState::showFirstSettingReaching(double wanted)
{
    const int k = gravix::findSetting(sliderTable_, wanted);
    sliderPosition_ = k;
    showSetting(k);
}

// The entry numbered by the slider in the table it browses; a position past
// its end shows nothing new.
void CalculatorState::showSetting(int entry)
{
    const auto &table = sliderTable_;
    if (entry < 1 || entry > table.size())
        return;
    const auto &e = table.entry(entry);
    positionText_ = std::to_string(entry);
    shownTension_ = gravix::formatGeneral(e.tension, separator_);
    for (std::size_t i = 0; i < springTexts_.size(); ++i) {
        const int position = e.setting.positions[i];
        // The first position always shows; the others only where a spring sits.
        springTexts_[i] = (i == 0 || position != 0) ? std::to_string(position) : std::string();
    }
}

void CalculatorState::clearSpringTexts()
{
    for (auto &text : springTexts_)
        text.clear();
}

// Browse to entry: the spring positions and the shown tension go, the edit
// and Find Settings come.
void CalculatorState::switchToEntry()
{
    clearSpringTexts();
    shownTension_.clear();
    browsing_ = false;
}

void CalculatorState::putIntoEdit(std::string text)
{
    editText_ = std::move(text);
    ++editWrites_;
}

// ---------------------------------------------------------------------------
// Events

void CalculatorState::chooseSpringCount(int springs)
{
    if (springs < 1 || springs > 3)
        throw std::out_of_range("the calculator works with 1 to 3 springs");
    springs_ = springs;
}

void CalculatorState::chooseGrip(gravix::GripPosition grip) { grip_ = grip; }

void CalculatorState::takeUpSlider()
{
    beginEvent();
    takeUpChosenTable();
}

// A move that reaches the slider without its being taken up (the wheel turns
// it without giving it the focus) while another spring count or grip is
// chosen: the slider is taken up first and then makes the same move from the
// setting found.
void CalculatorState::moveSlider(int position)
{
    beginEvent();
    if (!sliderTableIsChosen()) {
        const int step = position - sliderPosition_;
        takeUpChosenTable();
        position = std::clamp(sliderPosition_ + step, 1, sliderMaximum_);
    }
    sliderPosition_ = position;
    showSetting(position);
}

void CalculatorState::clickTension()
{
    beginEvent();
    const std::string whole = gravix::wholePart(shownTension_, separator_);
    switchToEntry();
    putIntoEdit(whole);
    focus_ = FocusMove::Edit;
}

void CalculatorState::findSettings()
{
    beginEvent();
    browsing_ = true;
    shownTension_ = editText_.empty() ? std::string(kEmptyEditTension) : editText_;
    // The slider takes the focus, and with it the search for the shown text.
    focus_ = FocusMove::Slider;
}

void CalculatorState::showList()
{
    beginEvent();
    listShown_ = true;
    buildChosenTable();
    fillList();
}

void CalculatorState::hideList()
{
    beginEvent();
    listShown_ = false;
    if (browsing_)
        focus_ = FocusMove::Slider;
}

void CalculatorState::chooseListItem(int row)
{
    beginEvent();
    // The list keeps the focus; a choice while browsing switches to entry.
    if (browsing_)
        switchToEntry();
    if (row >= 0 && static_cast<std::size_t>(row) < listItems_.size())
        putIntoEdit(gravix::wholePart(listItems_[static_cast<std::size_t>(row)], separator_));
}

void CalculatorState::chooseListRange(int button)
{
    beginEvent();
    listRange_ = listRangeForButton(button);
    buildChosenTable();
    fillList();
}

void CalculatorState::choosePageSize(int button)
{
    beginEvent();
    pageStep_ = pageSizeForButton(button);
}

void CalculatorState::editChanged(std::string text) { editText_ = std::move(text); }

}  // namespace tsgxcalc
