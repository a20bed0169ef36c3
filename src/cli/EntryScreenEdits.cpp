// The edits the entry screen makes at an item: Insert Items (F11), Delete
// Items (F10) and Revise Bar Numbers (F6), for scripts.
#include <iostream>

#include "cli/CliCommand.h"
#include "cli/CliEdit.h"
#include "cli/CliUserInterface.h"
#include "commands/Session.h"
#include "entry/EntryMessages.h"
#include "entry/EntryTrack.h"
#include "entry/ReviseBarNumbersDialog.h"
#include "entry/TrackEdits.h"
#include "model/Piece.h"

namespace sorvanta::cli {
namespace {

// Builds an option that takes a number and has no short name. The parser only sees that some value
// is there; whether it is a whole number is found out later, when the edit reads it.
CliOption Whole(std::string name, std::string help, bool required = true)
{
    return {std::move(name), 0, OptionValue::Required, "N", std::move(help), required};
}

// --track and --item, as typed into the entry screen's fields: the track
// one of the piece's, the item one of its items.
struct ItemPlace {
    // Counted from 1, like item; the 0 is only a start value that PlaceFromOptions does not
    // return.
    int track = 0;
    int item = 0;
};

// Prints the reason itself before it returns nothing, so callers just leave with ExitFailure.
// itemOption is the option's name without dashes, used both for the lookup and in the message.
std::optional<ItemPlace> PlaceFromOptions(const Session& session, const CliArguments& args,
                                          const std::string& title, const std::string& itemOption)
{
    const auto track = WholeOption(args, "track");
    const int tracks = session.piece.TrackCount();
    // The track has to pass before itemCount is indexed with it below. The empty case is tested
    // first, as *track may not be read without a value.
    if (!track || *track < 1 || *track > tracks) {
        RefusedValue(title, "--track takes a track number from 1 to " + std::to_string(tracks));
        return std::nullopt;
    }
    const int count = session.piece.itemCount[*track];
    const auto item = WholeOption(args, itemOption);
    // On a track without items count is 0, so every item number is refused.
    if (!item || *item < 1 || *item > count) {
        RefusedValue(title, "--" + itemOption + " takes an item of track " + std::to_string(*track) +
                                " (1 to " + std::to_string(count) + ")");
        return std::nullopt;
    }
    return ItemPlace{static_cast<int>(*track), static_cast<int>(*item)};
}

// Puts the session's current track and item on the place before the track is opened, as if the
// user had moved there. The result may be null, which callers have to test.
std::unique_ptr<EntryTrack> OpenAt(Session& session, CliUserInterface& ui, const ItemPlace& place)
{
    session.currentTrack = place.track;
    session.piece.currentItem[place.track] = place.item;
    return EntryTrack::Open(session, ui, place.track);
}

int RunInsertItems(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    using entrytext::InsertTitle;
    const auto place = PlaceFromOptions(session, args, InsertTitle, "item");
    if (!place) {
        return ExitFailure;
    }
    const auto n = WholeOption(args, "count");
    const int count = session.piece.itemCount[place->track];
    // The count is checked before the track is opened, so a refused number leaves the session as
    // it was.
    if (!n || !InsertCountFits(count, session.piece.header.itemsPerTrack, static_cast<double>(*n))) {
        // The limit stays one below the capacity: with itemsPerTrack 500 and 480 items in the
        // track, the message offers 1 to 19.
        return RefusedValue(InsertTitle, "--count must be a whole number from 1 to " +
                                             std::to_string(session.piece.header.itemsPerTrack - 1 - count));
    }
    const auto track = OpenAt(session, ui, *place);
    // A track that did not open and an insertion that was refused both end in ExitFailure, which
    // keeps RunEdit from saving.
    return track && track->InsertBlank(static_cast<int>(*n)) ? ExitOk : ExitFailure;
}

int RunDeleteItems(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    using entrytext::DeleteTitle;
    const auto place = PlaceFromOptions(session, args, DeleteTitle, "item");
    if (!place) {
        return ExitFailure;
    }
    const auto n = WholeOption(args, "count");
    const int count = session.piece.itemCount[place->track];
    if (!n || !DeleteCountFits(count, place->item, static_cast<double>(*n))) {
        // With 20 items and --item 15 the message offers 1 to 5, which covers items 15 to 19 and
        // leaves item 20. For the last item itself the upper number is 0, so there is nothing to
        // delete from there.
        return RefusedValue(DeleteTitle, "--count must be a whole number from 1 to " +
                                             std::to_string(count - place->item) +
                                             " (the last item of a track stays)");
    }
    const auto track = OpenAt(session, ui, *place);
    return track && track->Delete(static_cast<int>(*n)) ? ExitOk : ExitFailure;
}

// Revise Bar Numbers through its own dialog's rules: Bar No. with --count
// and --bar, Offset with --to-item and --offset.
int RunReviseBarNumbers(Session& session, CliUserInterface& ui, const CliArguments& args)
{
    namespace dialog = ReviseBarNumbersDialog;
    const auto track = WholeOption(args, "track");
    const int tracks = session.piece.TrackCount();
    if (!track || *track < 1 || *track > tracks) {
        return RefusedValue(dialog::caption, "--track takes a track number from 1 to " + std::to_string(tracks));
    }
    // One option of the Offset pair is enough to choose that mode, and mixing the pairs is refused
    // rather than letting one win. With neither pair given the mode is Bar No., and the form
    // receives empty texts.
    const bool byOffset = args.Has("offset") || args.Has("to-item");
    if (byOffset && (args.Has("bar") || args.Has("count"))) {
        return RefusedValue(dialog::caption, "give either --count and --bar, or --to-item and --offset");
    }
    DialogForm form = dialog::Form(session.piece.itemCount[*track]);
    form.Reset();
    form.Choose(dialog::mode, byOffset ? 1 : 0);
    form.Set(dialog::fromItem, args.Value("from-item").value_or(""));
    // The dialog has one pair of fields for both modes: noItems holds a number of items or the
    // last item, barNumber a bar or an offset. The mode chosen above decides how they are read, so
    // the two must agree.
    form.Set(dialog::noItems, args.Value(byOffset ? "to-item" : "count").value_or(""));
    form.Set(dialog::barNumber, args.Value(byOffset ? "offset" : "bar").value_or(""));
    // Ok gives nothing when the form accepts its values, otherwise the field at fault and perhaps
    // a reason. The label of that field goes into the message, so it names the field as the dialog
    // does and not the option.
    if (const auto refused = form.Ok()) {
        const std::string label = PlainLabel(form.Field(refused->field).label);
        return RefusedValue(dialog::caption, label + " was not accepted" +
                                                 (refused->reason.empty() ? "" : ": " + refused->reason));
    }
    // Item 1 only serves to open the track; the items to revise come from the form.
    const auto file = OpenAt(session, ui, {static_cast<int>(*track), 1});
    if (!file) {
        return ExitFailure;
    }
    // A bar that would not fit its field stops the edit with the dialog's own message.
    (void)file->Revise(dialog::Revision(form));
    return ExitOk;
}

}  // namespace

// The names are what the user types after "edit" and what FindEdit compares. The four options that
// belong to one mode of revise-bar-numbers are not required, since the parser would otherwise
// demand both pairs at once; RunReviseBarNumbers and its form sort them out.
std::vector<CliEdit> EntryScreenEdits()
{
    return {
        {"insert-items",
         "Insert Items: opens a gap of blank items before an item, as F11 does.",
         {Whole("track", "the track"), Whole("item", "the item the gap goes before"),
          Whole("count", "how many items")},
         RunInsertItems},
        {"delete-items",
         "Delete Items: removes items from an item on, as F10 does.",
         {Whole("track", "the track"), Whole("item", "the first item to go"), Whole("count", "how many items")},
         RunDeleteItems},
        {"revise-bar-numbers",
         "Revise Bar Numbers: sets the bar of a run of items (--count, --bar) or shifts it (--to-item, "
         "--offset), as F6 does.",
         {Whole("track", "the track"), Whole("from-item", "the first item"),
          Whole("count", "Bar No.: how many items", false), Whole("bar", "Bar No.: the bar they get", false),
          Whole("to-item", "Offset: the last item", false),
          Whole("offset", "Offset: added to each bar", false)},
         RunReviseBarNumbers},
    };
}

}  // namespace sorvanta::cli
