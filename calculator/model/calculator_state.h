#pragma once
// The calculator window's rules without the window: which of its four states
// it is in, what each event does to it, and everything the window shows as a
// result (client size, caption, texts, which controls are up, the slider and
// the list). The window forwards its events here and draws what it reads back.
//
// A spring count or grip chosen in the window is only remembered; it takes
// effect at the next table build (slider taken up, Show List, a range button).
// The slider browses the table of its last take-up; moving it while another
// spring count or grip is chosen takes it up first, so whatever moves it, it
// shows an entry of the chosen table.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calculator_rules.h"
#include "tension_model.h"

namespace tsgxcalc {

enum class WindowState { Browse, Entry, BrowseWithList, EntryWithList };

// The controls whose visibility follows the state.
enum class StateControl : std::uint8_t {
    Slider,
    PageSizePanel,
    ShownTension,
    WantedTensionEdit,
    FindSettingsButton,
    ShowListButton,
    TensionList,
    TensionListPanel,
};
inline constexpr std::array<StateControl, 8> kStateControls = {
    StateControl::Slider,         StateControl::PageSizePanel,      StateControl::ShownTension,
    StateControl::WantedTensionEdit, StateControl::FindSettingsButton, StateControl::ShowListButton,
    StateControl::TensionList,    StateControl::TensionListPanel};

// Where an event hands the keyboard focus. Giving it to the slider is what
// takes the slider up, so the window does that and reports takeUpSlider when
// the focus really arrives from another control.
enum class FocusMove { None, Slider, Edit };

struct ClientSize {
    int width = 0;
    int height = 0;
    bool operator==(const ClientSize &) const = default;
};

inline constexpr ClientSize kBrowseClient{270, 305};
inline constexpr ClientSize kEntryClient{225, 259};
inline constexpr ClientSize kListClient{362, 361};

inline constexpr const char *kCaption = "  Tazmer Sports";
inline constexpr const char *kCaptionWithList = "  Tazmer Sports Gravix";
inline constexpr const char *kResultText = "Resulting Tension";
inline constexpr const char *kEnterText = "Enter a value";

// What Find Settings searches for when the edit is empty.
inline constexpr const char *kEmptyEditTension = "30";
// The value the start-up search looks for: below every tension, so entry 1.
inline constexpr double kStartWanted = 25.0;
// A shown tension that is not a number (only pasting can cause it).
inline constexpr double kUnreadableWanted = 190.1;
// The edit's text before anything replaces it; it is never shown.
inline constexpr const char *kInitialEditText = "2";
inline constexpr int kInitialSpringCount = 2;
inline constexpr int kInitialPageStep = 2;
inline constexpr int kFirstListRangeButton = 1;

class CalculatorState {
public:
    // The window as created: the tables of every spring count for the inner
    // grip, 2 springs and Inner chosen, browsing, the setting for 25 shown.
    explicit CalculatorState(char decimalSeparator = '.');

    // --- Events, named after what the user did -----------------------------
    void chooseSpringCount(int springs);          // remembered for the next build
    void chooseGrip(gravix::GripPosition grip);   // remembered for the next build
    void takeUpSlider();                          // the slider receives the focus
    void moveSlider(int position);                // the slider's position changed (by any path)
    void clickTension();                          // the shown tension clicked
    void findSettings();                          // Find Settings
    void showList();                              // Show List
    void hideList();                              // Hide List
    void chooseListItem(int row);                 // an item of the list chosen (0-based)
    void chooseListRange(int button);             // list-range button 1..6
    void choosePageSize(int button);              // page-size button 1..4
    void editChanged(std::string text);           // the edit's text, as it now stands

    // --- What the window shows ---------------------------------------------
    WindowState state() const;
    bool browsing() const { return browsing_; }
    bool listShown() const { return listShown_; }
    bool shows(StateControl control) const;
    ClientSize clientSize() const;
    std::string caption() const;
    std::string resultText() const;

    const std::string &shownTension() const { return shownTension_; }
    const std::array<std::string, 3> &springTexts() const { return springTexts_; }
    const std::string &positionText() const { return positionText_; }
    int sliderPosition() const { return sliderPosition_; }
    int sliderMaximum() const { return sliderMaximum_; }
    int pageStep() const { return pageStep_; }

    const std::string &editText() const { return editText_; }
    // Counts the events that put a text into the edit; the window copies the
    // text when it changes, so a text put in again moves the cursor as before.
    unsigned editWrites() const { return editWrites_; }

    const std::vector<std::string> &listItems() const { return listItems_; }
    // Counts the fillings of the list; each one empties it and starts afresh.
    unsigned listFills() const { return listFills_; }

    // Where the last event hands the focus.
    FocusMove focus() const { return focus_; }

    ListRange listRange() const { return listRange_; }
    int chosenSpringCount() const { return springs_; }
    gravix::GripPosition chosenGrip() const { return grip_; }
    const gravix::SettingTable &table(int springs) const;
    // The table the slider browses: the one built when it was last taken up.
    const gravix::SettingTable &sliderTable() const { return sliderTable_; }

private:
    void beginEvent() { focus_ = FocusMove::None; }
    void buildChosenTable();
    void takeUpChosenTable();
    bool sliderTableIsChosen() const;
    void fillList();
    void showFirstSettingReaching(double wanted);
    void showSetting(int entry);
    void clearSpringTexts();
    void switchToEntry();
    void putIntoEdit(std::string text);

    char separator_;
    std::array<gravix::SettingTable, 3> tables_;
    int springs_ = kInitialSpringCount;
    gravix::GripPosition grip_ = gravix::GripPosition::Inner;
    ListRange listRange_;

    bool browsing_ = true;
    bool listShown_ = false;

    std::string shownTension_;
    std::array<std::string, 3> springTexts_;
    std::string positionText_;
    gravix::SettingTable sliderTable_;
    int sliderPosition_ = 1;
    int sliderMaximum_;
    int pageStep_ = kInitialPageStep;

    std::string editText_ = kInitialEditText;
    unsigned editWrites_ = 0;
    std::vector<std::string> listItems_;
    unsigned listFills_ = 0;
    FocusMove focus_ = FocusMove::None;
};

}  // namespace tsgxcalc
