/*
 * Walks through the clients of the ALSA sequencer and their ports and collects the ports that
 * accept MIDI from others. A sequencer that cannot be opened gives nullopt, while an open one
 * without suitable ports gives an empty list.
 */
#include "ui/SequencerPorts.h"

#include <alsa/asoundlib.h>

#include <memory>

namespace sorvanta::ui {
namespace {

// The library would print to stderr when there is no sequencer; that is an
// answer here, not an error.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

// Lets unique_ptr close the sequencer handle on every way out of the function.
struct CloseSequencer {
    void operator()(snd_seq_t* sequencer) const { snd_seq_close(sequencer); }
};

}  // namespace

std::optional<std::vector<MidiOutputPort>> ListSequencerOutputPorts()
{
    snd_lib_error_set_handler(Quiet);
    snd_seq_t* opened = nullptr;
    const int status = snd_seq_open(&opened, "default", SND_SEQ_OPEN_OUTPUT, 0);
    // The handler is set for the whole library, so the default one is put back right after the
    // open, before any return.
    snd_lib_error_set_handler(nullptr);
    if (status < 0)
        return std::nullopt;
    const std::unique_ptr<snd_seq_t, CloseSequencer> sequencer(opened);

    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    constexpr unsigned writable = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;

    std::vector<MidiOutputPort> ports;
    // The query looks for the next id above the one stored, so -1 starts at the first client; the
    // ports below do the same.
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(sequencer.get(), client) >= 0) {
        const int clientId = snd_seq_client_info_get_client(client);
        if (clientId == SND_SEQ_CLIENT_SYSTEM)
            continue;
        snd_seq_port_info_set_client(port, clientId);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(sequencer.get(), port) >= 0) {
            const unsigned capability = snd_seq_port_info_get_capability(port);
            // Both write bits must be set, so a port that can be written to but not subscribed to
            // is left out.
            if ((capability & writable) != writable || (capability & SND_SEQ_PORT_CAP_NO_EXPORT) != 0)
                continue;
            ports.push_back({std::to_string(clientId) + ":" + std::to_string(snd_seq_port_info_get_port(port)),
                             snd_seq_port_info_get_name(port)});
        }
    }
    return ports;
}

}  // namespace sorvanta::ui
