#include "midi/MidiFileWriter.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "midi/ActiveSenseInterval.h"
#include "midi/EventLists.h"
#include "midi/MidiEncoding.h"
#include "midi/MidiMessages.h"
#include "model/CompiledItem.h"
#include "model/LeadingNumber.h"
#include "model/TrackRoles.h"

namespace sorvanta {

namespace {

constexpr int SlowestTempo = 4;  // slower needs more than 3 bytes of microseconds
constexpr int MaxDivision = 32767;  // bit 15 of the division would mean SMPTE time

// Every channel event carries its status byte (channel 1), so no running
// status is needed; a note-off is a note-on with velocity 0.
constexpr char NoteOn = '\x90';
constexpr char Controller = '\xB0';
constexpr char ProgramChange = '\xC0';
constexpr int ResetAllControllers = 0x79;
constexpr int MainVolume = 0x07;
constexpr int ReverbDepth = 0x5B;

std::string TrackItem(int track, int item)
{
    return "Track " + std::to_string(track) + ", Item " + std::to_string(item);
}

// The power of two of a time signature's bottom number; 0 for anything else.
int BottomPower(int bottom)
{
    for (int power = 0; power <= 6; ++power) {
        if (bottom == (1 << power)) {
            return power;
        }
    }
    return 0;
}

struct PedalState {
    int controller;
    bool down = false;
};

// The file is made chunk by chunk in one buffer, which is handed to the sink
// and reused once a chunk is complete. Each chunk first makes room for the
// most bytes it can need, then its events are written through a cursor, so
// no event costs a check or a reallocation of its own.
class FileBuilder {
public:
    FileBuilder(const Piece& piece, const EventLists& lists, const MidiFileRequest& request,
                const MidiByteSink& sink)
        : piece(piece), lists(lists), request(request), sink(sink)
    {
    }

    MidiWriteResult Build();

private:
    const Piece& piece;
    const EventLists& lists;
    const MidiFileRequest& request;
    const MidiByteSink& sink;
    std::vector<MidiEvent> events;  // the list of the track being written
    std::optional<int> tempoTrackFirstKey;
    // What is not yet handed to the sink. Never filled with zeros first: only
    // the bytes written take memory, not the room kept for a long chunk.
    std::unique_ptr<char[]> out;
    std::size_t room = 0;
    char* cursor = nullptr;
    std::string problem;
    int chunksMade = 0;
    std::size_t handedOver = 0;
    bool sinkRefused = false;

    bool Failed() const { return !problem.empty() || sinkRefused; }
    std::size_t Used() const { return static_cast<std::size_t>(cursor - out.get()); }
    // Room for more bytes after the cursor, keeping those before it.
    void Reserve(std::size_t more);
    void BigEndian(std::uint32_t value, int bytes)
    {
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
            Byte(static_cast<int>((value >> shift) & 0xFF));
        }
    }
    // Hands what the buffer holds to the sink and empties it.
    void HandOver();
    void Byte(int value) { *cursor++ = static_cast<char>(value); }
    void Bytes(std::initializer_list<int> values)
    {
        for (int value : values) {
            Byte(value);
        }
    }
    void Text(std::string_view text)
    {
        std::memcpy(cursor, text.data(), text.size());
        cursor += text.size();
    }
    // A delta-time, or the problem of one that a variable-length quantity
    // cannot hold. Written even after a problem, whose file is thrown away.
    void Delta(std::int64_t ticks, int track, int item)
    {
        if (ticks >= 0 && ticks <= MaxVarLen) {
            cursor = EncodeVarLen(cursor, static_cast<std::uint32_t>(ticks));
        } else {
            RefuseDelta(ticks, track, item);
        }
    }
    void RefuseDelta(std::int64_t ticks, int track, int item);
    void TextEvent(int type, const std::string& text);
    bool TempoEvent(double quartersPerMinute);
    void TimeSignature(int top, int bottomPower) { Bytes({0xFF, 0x58, 0x04, top, bottomPower, 0x18, 0x08}); }
    // Starts a chunk with room for `room` bytes of events; returns where it starts.
    std::size_t BeginChunk(std::size_t eventRoom);
    void EndChunk(std::size_t start);
    int ChunkCount(bool activeSense) const;
    std::size_t SetUpRoom() const;
    void SetUpEvents();
    void TrackChunk(int track);
    void TrackEvents(int track);
    void ActiveSenseChunk(int interval);
    bool FirstEntryOfTempoTrackIs(int key) const;
};

void FileBuilder::RefuseDelta(std::int64_t ticks, int track, int item)
{
    if (Failed()) {
        return;  // the first problem is the one reported
    }
    problem = TrackItem(track, item) + (ticks < 0 ? miditext::NegativeTime : miditext::TimeTooLong);
}

void FileBuilder::TextEvent(int type, const std::string& text)
{
    Bytes({0x00, 0xFF, type});
    cursor = EncodeVarLen(cursor, static_cast<std::uint32_t>(text.size()));
    Text(text);
}

bool FileBuilder::TempoEvent(double quartersPerMinute)
{
    if (!(quartersPerMinute >= SlowestTempo)) {
        return false;
    }
    const auto micros = static_cast<std::uint32_t>(std::nearbyint(60.0 / quartersPerMinute * 1'000'000));
    Bytes({0xFF, 0x51, 0x03});
    Byte((micros >> 16) & 0xFF);
    Byte((micros >> 8) & 0xFF);
    Byte(micros & 0xFF);
    return true;
}

void FileBuilder::Reserve(std::size_t more)
{
    const std::size_t used = Used();
    if (used + more <= room) {
        return;
    }
    auto larger = std::make_unique_for_overwrite<char[]>(used + more);
    if (used != 0) {
        std::memcpy(larger.get(), out.get(), used);
    }
    out = std::move(larger);
    room = used + more;
    cursor = out.get() + used;
}

std::size_t FileBuilder::BeginChunk(std::size_t eventRoom)
{
    Reserve(8 + eventRoom);
    const std::size_t start = Used();
    Text("MTrk");
    Bytes({0, 0, 0, 0});  // the length, filled in once the chunk is complete
    return start;
}

void FileBuilder::EndChunk(std::size_t start)
{
    char* const end = cursor;
    cursor = out.get() + start + 4;
    BigEndian(static_cast<std::uint32_t>(end - cursor - 4), 4);
    cursor = end;
}

void FileBuilder::HandOver()
{
    if (!sink(std::string_view(out.get(), Used()))) {
        sinkRefused = true;
    }
    handedOver += Used();
    cursor = out.get();
}

// Known before the first chunk, so the header is written once and for all.
int FileBuilder::ChunkCount(bool activeSense) const
{
    int count = activeSense ? 1 : 0;
    for (int t = 1; t <= lists.TrackCount(); ++t) {
        count += lists.itemCount[t] != 0 ? 1 : 0;
    }
    return count;
}

bool FileBuilder::FirstEntryOfTempoTrackIs(int key) const
{
    return tempoTrackFirstKey == key;
}

std::size_t FileBuilder::SetUpRoom() const
{
    // Four controller and program events, three texts with their headers, a
    // time signature and a tempo.
    return 64 + request.choices.copyright.size() + request.choices.title.size() +
           std::char_traits<char>::length(miditext::CreatedBy);
}

void FileBuilder::SetUpEvents()
{
    const MidiSettings& settings = request.settings;
    Bytes({0x00, Controller, ResetAllControllers, 0x00});
    Bytes({0x00, Controller, MainVolume, settings.midiVolume});
    Bytes({0x00, Controller, ReverbDepth, settings.midiReverb});
    Bytes({0x00, ProgramChange, settings.midiPatch - 1});
    if (!request.choices.copyright.empty()) {
        TextEvent(0x02, request.choices.copyright);
    }
    if (!request.choices.title.empty()) {
        TextEvent(0x01, request.choices.title);
    }
    TextEvent(0x01, miditext::CreatedBy);
    const bool always = request.kind == MidiFileKind::Modified;
    if (always || !FirstEntryOfTempoTrackIs(keys::Meter)) {
        Byte(0x00);
        TimeSignature(4, 2);
    }
    if (always || !FirstEntryOfTempoTrackIs(keys::Tempo)) {
        Byte(0x00);
        if (!TempoEvent(LeadingNumber(request.pieceTempo))) {
            problem = miditext::PieceTempoTooSlow;
        }
    }
}

void FileBuilder::TrackEvents(int track)
{
    PedalState sustain{0x40}, soft{0x43}, sostenuto{0x42};
    const auto pedalOfKey = [&](int key) -> PedalState* {
        switch (key) {
        case keys::SustainPedal:
            return &sustain;
        case keys::SoftPedal:
            return &soft;
        case keys::SostenutoPedal:
            return &sostenuto;
        default:
            return nullptr;
        }
    };
    std::int64_t pendingTicks = 0;
    int soundingKey = -1;  // a note-on waits for its note-off
    for (const MidiEvent& entry : events) {
        if (Failed()) {
            return;
        }
        if (soundingKey >= 0) {
            // The note's length was written right after its note-on.
            Bytes({NoteOn, soundingKey, 0x00});
            soundingKey = -1;
        }
        const int key = entry.key;
        if (key >= 1 && key <= 127 && entry.value > 0) {
            Delta(pendingTicks, track, entry.item);
            pendingTicks = 0;
            Bytes({NoteOn, key, entry.value});
            Delta(entry.ticks, track, entry.item);
            soundingKey = key;
        } else if (key >= 0 && key <= 127) {
            pendingTicks += entry.ticks;  // rests, and notes without velocity
        } else if (key == keys::SustainPedal || key == keys::SoftPedal || key == keys::SostenutoPedal) {
            PedalState& pedal = *pedalOfKey(key);
            const bool pressing = entry.value != 0;
            if (!pedal.down && !pressing) {
                continue;  // lifting a pedal that is up writes nothing
            }
            Delta(pendingTicks, track, entry.item);
            pendingTicks = 0;
            if (pedal.down) {
                Bytes({Controller, pedal.controller, 0x00});
                pedal.down = false;
                if (pressing) {
                    Byte(0x00);
                }
            }
            if (pressing) {
                Bytes({Controller, pedal.controller, entry.value});
                pedal.down = true;
            }
        } else if (key == keys::Tempo) {
            Delta(pendingTicks, track, entry.item);
            pendingTicks = 0;
            if (!TempoEvent(entry.value)) {
                problem = TrackItem(track, entry.item) + miditext::TempoTooSlow;
            }
        } else if (key == keys::Meter) {
            if (entry.ticks < 0 || entry.ticks > 255) {
                problem = TrackItem(track, entry.item) + miditext::MeterOutOfRange;
                return;
            }
            Delta(pendingTicks, track, entry.item);
            pendingTicks = 0;
            TimeSignature(entry.ticks, BottomPower(entry.value));
        }
    }
    if (Failed()) {
        return;
    }
    if (soundingKey >= 0) {
        Bytes({NoteOn, soundingKey, 0x00});
    }
    // A pedal track that ends with its pedal down lets it go at the end of
    // its trailing rests, so the player is not left holding it.
    const int lastItem = lists.itemCount[track];
    const PedalState* ownPedal = pedalOfKey(PedalKeyOfTrack(track));
    const PedalState* held = ownPedal != nullptr && ownPedal->down ? ownPedal : nullptr;
    if (held != nullptr) {
        Delta(pendingTicks, track, lastItem);
        pendingTicks = 0;
        Bytes({Controller, held->controller, 0x00});
    }
    Delta(pendingTicks, track, lastItem);
    Bytes({0xFF, 0x2F, 0x00});
}

void FileBuilder::TrackChunk(int track)
{
    // The longest entry is a note: its delta-time, note-on, length and
    // note-off (4 + 3 + 4 + 3 bytes); the end adds a pedal and the end event.
    BuildTrackEvents(piece, lists, track, events);
    std::size_t eventRoom = 14 * events.size() + 32;
    if (chunksMade == 0) {
        eventRoom += SetUpRoom();
    }
    const std::size_t start = BeginChunk(eventRoom);
    ++chunksMade;
    if (chunksMade == 1) {
        SetUpEvents();
    }
    TrackEvents(track);
    EndChunk(start);
    if (!Failed()) {
        HandOver();
    }
}

void FileBuilder::ActiveSenseChunk(int interval)
{
    const std::int64_t end = request.balanceReference;
    const std::int64_t messages = end / interval + 1;
    // A chunk's length field has four bytes.
    if (8 * messages + 8 > static_cast<std::int64_t>(UINT32_MAX)) {
        problem = miditext::ActiveSenseTooLong;
        return;
    }
    const std::size_t start = BeginChunk(static_cast<std::size_t>(8 * messages + 8));
    ++chunksMade;
    std::int64_t position = 0;
    Byte(0x00);
    // Messages at 0, N, 2N ...; the last interval is cut to end with the piece.
    do {
        const std::int64_t step = position + interval > end ? end - position : interval;
        Bytes({0xF0, 0x02, 0xFE, 0xF7});
        cursor = EncodeVarLen(cursor, static_cast<std::uint32_t>(step));
        position += step;
    } while (position < end);
    Bytes({0xFF, 0x2F, 0x00});
    EndChunk(start);
}

MidiWriteResult FileBuilder::Build()
{
    const int division = request.settings.midiDivision;
    if (division < 1 || division > MaxDivision) {
        return {miditext::DivisionOutOfRange};
    }
    std::optional<int> interval;
    if (request.choices.activeSenseOn) {
        interval = ParseActiveSenseInterval(request.choices.activeSenseInterval);
        if (!interval) {
            return {miditext::ActiveSenseOutOfRange};
        }
    }
    // The set-up events leave out the default meter or tempo where the tempo
    // track starts with its own.
    if (lists.TrackCount() >= tempoTrack) {
        BuildTrackEvents(piece, lists, tempoTrack, events);
        if (!events.empty()) {
            tempoTrackFirstKey = events.front().key;
        }
    }
    Reserve(1024);
    Text("MThd");
    BigEndian(6, 4);
    BigEndian(1, 2);
    BigEndian(static_cast<std::uint32_t>(ChunkCount(interval.has_value())), 2);
    BigEndian(static_cast<std::uint32_t>(division), 2);
    for (int t = 1; t <= lists.TrackCount() && !Failed(); ++t) {
        if (lists.itemCount[t] != 0) {
            TrackChunk(t);
        }
    }
    if (interval && !Failed()) {
        ActiveSenseChunk(*interval);
    }
    if (!Failed()) {
        Reserve(10);
        for (int i = 0; i < 10; ++i) {
            Byte(0x1A);
        }
        HandOver();
    }
    return {problem, handedOver, sinkRefused};
}

}  // namespace

MidiWriteResult WriteMidiFile(const Piece& piece, const EventLists& lists, const MidiFileRequest& request,
                              const MidiByteSink& sink)
{
    return FileBuilder(piece, lists, request, sink).Build();
}

MidiFileBytes BuildMidiFile(const Piece& piece, const EventLists& lists, const MidiFileRequest& request)
{
    MidiFileBytes file;
    const MidiWriteResult written = WriteMidiFile(piece, lists, request, [&](std::string_view bytes) {
        file.bytes += bytes;
        return true;
    });
    if (!written.problem.empty()) {
        return {"", written.problem};
    }
    return file;
}

}  // namespace sorvanta
