/*
 * Compiles the text fields of one item into numbers: kind, key, ticks, value and bar. CompileItem
 * hands the record to an ItemCompiler, whose steps fill one result field by field and stop at the
 * first refusal. The kind found from the note name steers the later steps, which read the same
 * field differently for notes, meters and tempos. The tick remainder comes in through the context
 * and goes out in the result, so consecutive items must be compiled in order, each with the
 * remainder of the one before.
 */
#include "model/CompileItem.h"

#include <algorithm>
#include <cmath>

#include "model/NoteNames.h"
#include "model/NoteTokens.h"
#include "model/NumericText.h"
#include "model/ParseNoteValue.h"
#include "model/Piece.h"

namespace sorvanta {
namespace {

// What a token settles by its name alone. The value is final for pedals and rests, while Tempo,
// Locate and Meter have theirs replaced by the dynamics field.
struct TokenValues {
    std::string_view name;
    ItemKind kind;
    int key;
    int value;
};

constexpr TokenValues controlTokens[] = {
    {TokenRest, ItemKind::Rest, keys::Rest, 0},
    {TokenSustainOn, ItemKind::Pedal, keys::SustainPedal, 127},
    {TokenSustainOff, ItemKind::Pedal, keys::SustainPedal, 0},
    {TokenSoftOn, ItemKind::Pedal, keys::SoftPedal, 127},
    {TokenSoftOff, ItemKind::Pedal, keys::SoftPedal, 0},
    {TokenTempo, ItemKind::Tempo, keys::Tempo, 0},
    {TokenLocate, ItemKind::Locate, keys::Locate, 0},
    {TokenSostenutoOn, ItemKind::Pedal, keys::SostenutoPedal, 127},
    {TokenSostenutoOff, ItemKind::Pedal, keys::SostenutoPedal, 0},
    {TokenMeter, ItemKind::Meter, keys::Meter, 0},
};

// Equal texts, compared here rather than by the library's general compare:
// the names compared are a few letters long and met on every item.
constexpr bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

const TokenValues* FindToken(std::string_view name)
{
    // Tokens are "R" or five letters; a note name (one or two) is settled
    // without a comparison.
    if (name.size() != 1 && name.size() != 5) {
        return nullptr;
    }
    for (const auto& token : controlTokens) {
        if (SameName(token.name, name)) {
            return &token;
        }
    }
    return nullptr;
}

bool TakesTime(ItemKind kind) { return kind == ItemKind::Note || kind == ItemKind::Rest; }

// A tempo's beat value: one letter, optionally dotted.
bool IsBeatValue(std::string_view text)
{
    if (text.empty() || text.size() > 2 || NoteValueLetterIndex(text[0]) == 0) {
        return false;
    }
    return text.size() == 1 || text[1] == '.';
}

// True for an empty text as well, which DynamicsNumber relies on to read a blank field as 0.
bool IsDigitsOnly(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsDashesOnly(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c == '-'; });
}

// A number as the two callers read it; recalculation takes an empty text as 0
// where the track file may hold one (bar and octave), as it was written.
bool ReadNumber(std::string_view text, bool emptyIsZero, double& value)
{
    if (emptyIsZero && text.empty()) {
        value = 0;
        return true;
    }
    return ReadNumeric(text, value);
}

// The dynamics text as a number: any number on the entry screen, digits
// only (at most nine, none at all for 0) in a track file.
bool DynamicsNumber(std::string_view text, bool accepting, double& d)
{
    if (accepting) {
        return ReadNumeric(text, d);
    }
    if (!IsDigitsOnly(text) || text.size() > 9) {
        return false;
    }
    d = 0;
    return text.empty() || ReadNumeric(text, d);
}

// The limits are tested before rounding, so 0.6 is refused although it is nearer to 1 than to 0,
// and 127.2 is refused where 127 is the highest. A refusal leaves value untouched.
bool InRange(double d, int highest, int& value)
{
    if (d < 1 || d > highest) {
        return false;
    }
    value = static_cast<int>(RoundHalfEven(d));
    return true;
}

// Keeps references to the record and the context, so both must outlive it. It is meant for a
// single Run, since the steps add to the result they find.
class ItemCompiler {
public:
    ItemCompiler(const TrackRecordView& record, const CompileContext& context)
        : record(record), context(context), accepting(context.caller == CompileCaller::AcceptItem)
    {
        // Starting from the incoming carry lets items without a note value, such as pedals, pass
        // it on unchanged.
        result.work.tickRemainder = context.tickRemainder;
    }

    // The order also carries data: NoteName sets the kind, NoteValue the ticks that Adjustment
    // then changes, and Dynamics needs the kind. After a refusal the work item is only partly
    // filled, so callers must check Ok before using it.
    CompileResult Run()
    {
        // Screen order; the first wrong field stops the rest.
        Bar() && NoteName() && NoteValue() && Adjustment() && Dynamics();
        return result;
    }

private:
    // Returns false so that a step can record the field and fail in one expression, as in
    // "condition || Refuse(field)".
    bool Refuse(ItemField field)
    {
        result.wrongField = field;
        return false;
    }

    bool Bar()
    {
        const std::optional<int> bar = CompileBar(record.bar, context.caller);
        if (!bar) {
            return Refuse(ItemField::Bar);
        }
        work().workBar = *bar;
        return true;
    }

    bool NoteName()
    {
        const std::string_view name = TrimBlanks(record.noteName);
        if (SameName(name, "END")) {
            work().kind = ItemKind::End;
            return true;
        }
        if (const TokenValues* token = FindToken(name)) {
            work().kind = token->kind;
            work().workKey = token->key;
            work().workValue = token->value;
            return true;
        }
        work().kind = ItemKind::Note;
        const auto semitone = SemitoneOfNoteName(name);
        if (!semitone) {
            return Refuse(ItemField::NoteName);
        }
        int octave = 0;
        if (!Octave(octave)) {
            return Refuse(ItemField::Octave);
        }
        // Octave -1 starts at key 0, so semitone 9 in octave 4 gives 5 * 12 + 9 = 69. Octave 9
        // fits only up to semitone 7, which is key 127.
        const int key = (octave + 1) * 12 + *semitone;
        // A key above 127 would be read back as a pedal or control item.
        if (key < 0 || key > 127) {
            return Refuse(ItemField::Octave);
        }
        work().workKey = key;
        return true;
    }

    bool Octave(int& octave) const
    {
        const std::string_view text = TrimBlanks(record.octave);
        if (accepting) {
            if (text.size() != 1 || text[0] < '0' || text[0] > '8') {
                return false;
            }
            octave = text[0] - '0';
            return true;
        }
        double number = 0;
        // The wide limit of 100 only keeps the conversion to int and the key arithmetic within
        // range; the key check in NoteName does the real narrowing.
        if (!ReadNumber(text, true, number) || std::fabs(number) > 100) {
            return false;
        }
        octave = static_cast<int>(RoundHalfEven(number));
        return true;
    }

    bool NoteValue()
    {
        const std::string_view text = TrimBlanks(record.noteValue);
        if (accepting && text.size() > 10) {
            return Refuse(ItemField::NoteValue);
        }
        switch (work().kind) {
        case ItemKind::Tempo:
            // The beat value is checked but not stored, so a tempo reaches Adjustment with 0
            // ticks.
            return IsBeatValue(text) || Refuse(ItemField::NoteValue);
        case ItemKind::Note:
        case ItemKind::Rest:
            if (ParseNoteValue(text, context.ppqn, work().workTicks, work().tickRemainder) ==
                NoteValueResult::Error) {
                return Refuse(ItemField::NoteValue);
            }
            return true;
        default:
            return true;
        }
    }

    bool Adjustment()
    {
        if (work().kind == ItemKind::End) {
            return true;  // the end of a track takes no time to adjust
        }
        std::string_view text = record.adjustment;
        // The entry screen only takes shortenings; it shows any other text as "0".
        if (accepting && work().kind != ItemKind::Meter && (text.empty() || text[0] != '-')) {
            text = "0";
        }
        text = TrimBlanks(text);
        // A meter keeps its top number in this field, so neither the dash rule nor the adjust
        // factor applies to it.
        if (work().kind == ItemKind::Meter) {
            return MeterTopNumber(text);
        }
        if (SameName(text, "0")) {
            return true;
        }
        // Dashes are tested before numbers: "--" refers to two earlier items, while "-5" falls
        // through and is read as an amount.
        if (IsDashesOnly(text)) {
            return Dashes(static_cast<int>(text.size()));
        }
        return NumericAdjustment(text);
    }

    // For a meter workTicks holds the top number and not a length: "3" leaves 3 there. The size is
    // checked before the conversion to a whole number.
    bool MeterTopNumber(std::string_view text)
    {
        double top = 0;
        if (!ReadNumeric(text, top) || std::fabs(top) > maximumTicks) {
            return Refuse(ItemField::Adjustment);
        }
        if (accepting && (top < 1 || top > 99)) {
            return Refuse(ItemField::Adjustment);
        }
        work().workTicks = RoundHalfEven(top);
        return true;
    }

    // The k-th dash takes off the ticks of the item k places back; the place
    // before item 1 counts 0 and nothing lies before it.
    bool Dashes(int count)
    {
        // For item 5 with "--", items 4 and 3 are taken off: 960 ticks less 240 and 120 leave 600.
        // On item 1 a single dash takes off nothing and a second one is refused.
        for (int k = 1; k <= count; ++k) {
            const int earlier = context.item - k;
            if (earlier < 0) {
                return Refuse(ItemField::Adjustment);
            }
            work().workTicks -= EarlierTicks(earlier);
        }
        // Something must remain after the dashes, whereas a numeric adjustment may bring a note or
        // rest down to exactly 0.
        return work().workTicks > 0 || Refuse(ItemField::Adjustment);
    }

    // Reads the piece's table, so the track's earlier items must be compiled and stored before
    // this one. A position outside the table, or a context without a piece, counts as 0.
    std::int64_t EarlierTicks(int item) const
    {
        const Piece* piece = context.piece;
        if (piece == nullptr || item < 1 || item > piece->Capacity() || context.track < 1 ||
            context.track > piece->TrackCount()) {
            return 0;
        }
        return piece->Item(context.track, item).ticks;
    }

    bool NumericAdjustment(std::string_view text)
    {
        double a = 0;
        if (!ReadNumeric(text, a) || a < -999 || a > 9999) {
            return Refuse(ItemField::Adjustment);
        }
        // The limits above apply to the number as written, before the factor: with a factor of 4,
        // "-3" takes off 12 ticks in a recalculation but 3 on the entry screen.
        const double amount = accepting ? a : a * context.adjustFactor;
        // Halves round upward for either sign: 2.5 becomes 3 and -2.5 becomes -2.
        work().workTicks += static_cast<std::int64_t>(std::floor(amount + 0.5));
        if (work().workTicks > maximumTicks) {
            return Refuse(ItemField::Adjustment);
        }
        // A note or rest shortened below nothing would run backwards in time.
        if (TakesTime(work().kind) && work().workTicks < 0) {
            return Refuse(ItemField::Adjustment);
        }
        return true;
    }

    bool Dynamics()
    {
        if (work().kind == ItemKind::End) {
            return true;
        }
        return CompileDynamics(work().kind, record.dynamics, context.caller, work().workValue) ||
               Refuse(ItemField::Dynamics);
    }

    WorkItem& work() { return result.work; }

    const TrackRecordView& record;
    const CompileContext& context;
    const bool accepting;
    CompileResult result;
};

}  // namespace

ItemKind KindOfNoteName(std::string_view noteName)
{
    if (noteName == TokenEnd) {
        return ItemKind::End;
    }
    if (const TokenValues* token = FindToken(noteName)) {
        return token->kind;
    }
    return ItemKind::Note;
}

// The limits are tested before rounding, so 9999.4 is refused on the entry screen. A recalculation
// accepts the signed 16-bit range and reads an empty bar as 0.
std::optional<int> CompileBar(std::string_view text, CompileCaller caller)
{
    const bool accepting = caller == CompileCaller::AcceptItem;
    double bar = 0;
    if (!ReadNumber(TrimBlanks(text), !accepting, bar)) {
        return std::nullopt;
    }
    const double low = accepting ? 0 : -32768;
    const double high = accepting ? 9999 : 32767;
    if (bar < low || bar > high) {
        return std::nullopt;
    }
    return static_cast<int>(RoundHalfEven(bar));
}

// The text must read as a number for every kind, so a rest with unreadable dynamics is refused
// even though its value would not change.
bool CompileDynamics(ItemKind kind, std::string_view text, CompileCaller caller, int& value)
{
    double d = 0;
    if (!DynamicsNumber(TrimBlanks(text), caller == CompileCaller::AcceptItem, d)) {
        return false;
    }
    return DynamicsValue(kind, d, value);
}

// Writes value only when the number is accepted and the kind uses it. Otherwise the caller's value
// stays, which is how pedals keep the 127 or 0 from their token.
bool DynamicsValue(ItemKind kind, double d, int& value)
{
    switch (kind) {
    case ItemKind::Meter: {
        if (std::fabs(d) > 32767) {
            return false;
        }
        const auto bottom = RoundHalfEven(d);
        // The meter's bottom number has to be even after rounding: 4 and 8 pass, 3 does not.
        if (bottom % 2 != 0) {
            return false;
        }
        value = static_cast<int>(bottom);
        return true;
    }
    case ItemKind::Tempo:
    case ItemKind::Locate:
        return InRange(d, 999, value);
    case ItemKind::Note:
        return InRange(d, 127, value);
    default:
        return true;  // pedals and rests keep their fixed value
    }
}

CompileResult CompileItem(const TrackRecordView& record, const CompileContext& context)
{
    return ItemCompiler(record, context).Run();
}

// The temporary view lasts until the call returns, which is as long as the compiler refers to it.
CompileResult CompileItem(const TrackRecord& record, const CompileContext& context)
{
    return CompileItem(TrackRecordView(record), context);
}

// Item and tick remainder keep their starting values, so the caller must move both on after each
// stored item. The context points at the piece, which has to outlive it.
CompileContext RecalculationContext(const Piece& piece, int track)
{
    CompileContext context;
    context.caller = CompileCaller::RecalculateTracks;
    context.ppqn = piece.header.ppqn;
    context.adjustFactor = piece.header.adjustFactor;
    context.piece = &piece;
    context.track = track;
    return context;
}

}  // namespace sorvanta
