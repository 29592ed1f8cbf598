/*
 * Translates between the SIP stack's audio payload types and the client's codec names and
 * priorities. Both directions build the name the same way and look it up in the same priority map,
 * so a name reported by fill is the key that apply finds later. Each fetches its own list from the
 * core and releases it before returning.
 */
#include "CodecTable.h"

#include <linphone/core.h>
#include <linphone/payload_type.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// Opus at 48000 with two channels becomes "opus-48000-2", a mono PCMU at 8000 "PCMU-8000". A
// missing mime type becomes "?".
std::string nameOf(const LinphonePayloadType *type)
{
    // No "/" in a name: the client keeps a setting per codec, and "/" would nest it.
    const char *mime = linphone_payload_type_get_mime_type(type);
    std::string name =
        std::string(mime ? mime : "?") + "-" + std::to_string(linphone_payload_type_get_clock_rate(type));
    if (const int channels = linphone_payload_type_get_channels(type); channels != 1)
        name += "-" + std::to_string(channels);
    return name;
}

int priorityOf(const std::map<std::string, int> &priorities, const std::string &name)
{
    const auto found = priorities.find(name);
    return found == priorities.end() ? CodecTable::kDefaultPriority : found->second;
}

// Drops the reference held on each type as well as the list's own cells.
void freeList(bctbx_list_t *list)
{
    bctbx_list_free_with_data(list, reinterpret_cast<bctbx_list_free_func>(linphone_payload_type_unref));
}
} // namespace

int CodecTable::fill(LinphoneCore *core, const std::map<std::string, int> &priorities, pjdll_codec *records, int room)
{
    bctbx_list_t *types = linphone_core_get_audio_payload_types(core);
    int filled = 0;
    for (const bctbx_list_t *item = types; item && filled < room; item = bctbx_list_next(item)) {
        const auto *type = static_cast<const LinphonePayloadType *>(bctbx_list_get_data(item));
        const std::string name = nameOf(type);
        pjdll_codec &record = records[filled++];
        std::memset(&record, 0, sizeof record);
        // Names longer than the 32-byte buffer are cut and no terminator is added, so readers must
        // use name_length. The priority is still looked up by the full name.
        const size_t length = std::min(name.size(), sizeof record.buffer);
        std::memcpy(record.buffer, name.data(), length);
        // Points into this very record: a plain copy of the record would still point at the
        // original's buffer.
        record.name = record.buffer;
        record.name_length = static_cast<int32_t>(length);
        record.priority = static_cast<uint8_t>(std::clamp(priorityOf(priorities, name), 0, 255));
    }
    freeList(types);
    return filled;
}

void CodecTable::apply(LinphoneCore *core, const std::map<std::string, int> &priorities)
{
    bctbx_list_t *types = linphone_core_get_audio_payload_types(core);
    std::vector<std::pair<int, LinphonePayloadType *>> ranked;
    for (const bctbx_list_t *item = types; item; item = bctbx_list_next(item)) {
        auto *type = static_cast<LinphonePayloadType *>(bctbx_list_get_data(item));
        const int priority = priorityOf(priorities, nameOf(type));
        linphone_payload_type_enable(type, priority > 0 ? TRUE : FALSE);
        ranked.emplace_back(priority, type);
    }
    // Stable, so codecs of equal priority keep the stack's order: A 128, B 200, C 0, D 128 becomes
    // B, A, D, C.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    bctbx_list_t *ordered = nullptr;
    for (const auto &entry : ranked)
        ordered = bctbx_list_append(ordered, entry.second);
    linphone_core_set_audio_payload_types(core, ordered);
    // Frees the cells only. The types are borrowed from the first list, whose references are
    // released next.
    bctbx_list_free(ordered);
    freeList(types);
}
