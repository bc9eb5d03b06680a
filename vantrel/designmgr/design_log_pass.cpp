/*
 * Runs the log's lines through an event table and collects what the caller has to do. Each parsed
 * line is looked up by RuleFor and carried out by Apply, which writes to three places: the memory
 * that outlives the pass, the state that ends with it, and the result. Paths, editor request and
 * warning are put into the result only after the last line, because a later reset can cancel them.
 * The order of the lines therefore matters.
 */
#include "designmgr/design_log_pass.h"

#include <array>
#include <cstdint>

#include "designmgr/design_log_line.h"

namespace {

enum class Effect : uint8_t {
    None,
    NameSchematic,
    NameBoard,      // skipped for a path whose extension holds "BAE"
    NameBoardAgain, // taken back by a reset
    RequestEditor,
    WarnUnlessChecked,
    NotPassed,
    CheckReported,
    Passed,
    Reset,
};

// clearsResults is separate from the effect, so an event can clear the results line and do nothing
// else.
struct EventRule {
    bool clearsResults;
    Effect effect;
};

constexpr EventRule kOutsideTable{false, Effect::None};
constexpr EventRule kClearOnly{true, Effect::None};

// Indexed by event code.
constexpr std::array<EventRule, 25> kEventTable = {{
    kOutsideTable,                     // 0
    {true, Effect::NameSchematic},     // 1
    {true, Effect::NameSchematic},     // 2
    {true, Effect::NameBoard},         // 3
    {true, Effect::NameBoardAgain},    // 4
    {true, Effect::RequestEditor},     // 5
    {true, Effect::WarnUnlessChecked}, // 6
    {true, Effect::NotPassed},         // 7
    {true, Effect::WarnUnlessChecked}, // 8
    kClearOnly,                        // 9
    kClearOnly,                        // 10
    kClearOnly,                        // 11
    {true, Effect::CheckReported},     // 12
    {true, Effect::Passed},            // 13
    kClearOnly,                        // 14
    {true, Effect::WarnUnlessChecked}, // 15
    kClearOnly,                        // 16
    {true, Effect::WarnUnlessChecked}, // 17
    {true, Effect::WarnUnlessChecked}, // 18
    {true, Effect::WarnUnlessChecked}, // 19
    kOutsideTable,                     // 20
    {true, Effect::NotPassed},         // 21
    {true, Effect::NotPassed},         // 22
    kOutsideTable,                     // 23
    {true, Effect::Reset},             // 24
}};

// Negative codes are sorted out before the cast, which would turn them into huge indexes.
// LeadingInteger yields 0 for a field without a number, and that entry does nothing.
const EventRule& RuleFor(int32_t event) {
    if (event < 0 || static_cast<std::size_t>(event) >= kEventTable.size()) return kOutsideTable;
    return kEventTable[static_cast<std::size_t>(event)];
}

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool HoldsBae(std::string_view text) {
    // Adding 3 to the offset, not subtracting it from the size, keeps texts shorter than three
    // characters from wrapping the unsigned size.
    for (std::size_t at = 0; at + 3 <= text.size(); ++at)
        if (UpperAscii(text[at]) == 'B' && UpperAscii(text[at + 1]) == 'A' &&
            UpperAscii(text[at + 2]) == 'E')
            return true;
    return false;
}

// Board designs of another kind, which the board events leave alone. The
// extension is part of the path, so most paths are settled without a split.
bool IsForeignBoardDesign(std::string_view path, PathExtensionRule extensionOf) {
    return HoldsBae(path) && HoldsBae(extensionOf(path));
}

// What the lines of one pass have said; thrown away after the pass.
struct PassState {
    bool schematicNamed = false;
    // Events 3 and 4 have separate flags because a reset takes back only the latter. After events
    // 4, 24, 13 no board design is reported; after 3, 24, 13 it is.
    bool boardNamedBy3 = false;
    bool boardNamedBy4 = false;
    bool editorRequested = false;
    bool checkReported = false;
    // Set by event 24 and cleared by a later 12 or 13; if still set after the last line, it cuts
    // the results short.
    bool resetPending = false;
    const char* message = nullptr; // a later warning replaces an earlier one
};

void Apply(const DesignLogLine& line, DesignLogMemory& memory, PassState& state,
           DesignLogPass& pass, PathExtensionRule extensionOf) {
    const EventRule& rule = RuleFor(line.event);
    // Tested before the results are cleared, so that a foreign board design leaves no trace at
    // all.
    if (rule.effect == Effect::NameBoard && IsForeignBoardDesign(line.path, extensionOf)) return;
    if (rule.clearsResults) pass.clearResults = true;
    switch (rule.effect) {
    case Effect::None:
        break;
    case Effect::NameSchematic:
        // The assignment copies the text, as line.path is a view into the log and the memory
        // outlives it.
        memory.schematicFromLog = line.path;
        state.schematicNamed = true;
        pass.modified = true;
        break;
    case Effect::NameBoard:
        memory.boardFromLog = line.path;
        state.boardNamedBy3 = true;
        pass.modified = true;
        // A newly named board has to pass its checks again; event 4 leaves the verdict as it was.
        memory.designPassed = false;
        break;
    case Effect::NameBoardAgain:
        memory.boardFromLog = line.path;
        state.boardNamedBy4 = true;
        pass.modified = true;
        break;
    case Effect::RequestEditor:
        state.editorRequested = true;
        break;
    case Effect::WarnUnlessChecked:
        // Needs both a check reported in this pass and a passed verdict. Events 13, 12, 6 give no
        // warning, but 6 alone does, even when the verdict was kept from an earlier pass.
        if (!(state.checkReported && memory.designPassed)) state.message = kNotCheckedWarning;
        break;
    case Effect::NotPassed:
        memory.designPassed = false;
        break;
    case Effect::CheckReported:
        state.checkReported = true;
        // The verdict counts as it stands at this line: 13 before 12 prevents the warning, while a
        // 13 after it does not withdraw it.
        if (!memory.designPassed) state.message = kCheckErrorsWarning;
        state.resetPending = false;
        break;
    case Effect::Passed:
        state.resetPending = false;
        memory.designPassed = true;
        break;
    case Effect::Reset:
        state.checkReported = false;
        state.boardNamedBy4 = false;
        state.resetPending = true;
        memory.designPassed = false;
        break;
    }
}

// The text up to a Ctrl+Z, which ends a file read in text mode.
std::string_view TextModeContent(std::string_view text) {
    // Without a Ctrl+Z, find returns npos and substr keeps the whole text.
    return text.substr(0, text.find('\x1a'));
}

} // namespace

DesignLogPass RunDesignLogPass(std::string_view logText, DesignLogMemory& memory,
                               PathExtensionRule extensionOf) {
    DesignLogPass pass;
    PassState state;
    const std::string_view text = TextModeContent(logText);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (const auto line = ParseDesignLogLine(text.substr(start, end - start)))
            Apply(*line, memory, state, pass, extensionOf);
        // For a last line without LF this lands one past the size, which ends the loop.
        start = end + 1;
    }

    // A reset still pending drops the paths, the editor request and the warning. The modified and
    // clearResults marks stay, and so do the changes already made to the memory.
    if (state.resetPending) {
        pass.deleteLog = true;
        return pass;
    }
    if (state.schematicNamed) pass.schematicDesign = memory.schematicFromLog;
    // The path is read after all lines, so the board named last wins, whether by event 3 or 4.
    if (state.boardNamedBy3 || state.boardNamedBy4) pass.boardDesign = memory.boardFromLog;
    pass.startBoardEditor = state.editorRequested;
    if (state.message != nullptr) pass.warning = state.message;
    // A log that only named designs or changed the verdict is left in place.
    pass.deleteLog = pass.startBoardEditor || pass.warning.has_value();
    return pass;
}
