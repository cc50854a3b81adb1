#ifndef VLCLIBRARY_H
#define VLCLIBRARY_H

#include "base/runtimelibrary.h"

#include <QString>

#include <vlc/vlc.h>

// libvlc, with libvlccore and the libraries under it, loaded when the first media object is
// made rather than with the program: only audio and video need it, and every library loaded
// at start slows the symbol look-ups of everything loaded after it. Stays loaded once loaded.
class VlcLibrary
{
public:
    // The loaded library, or nullptr (with the reason in loadError()) when it is missing or
    // lacks one of the functions used; media then cannot open.
    static const VlcLibrary *instance();
    static QString loadError();

    decltype(&::libvlc_audio_get_mute) audioGetMute = nullptr;
    decltype(&::libvlc_audio_get_volume) audioGetVolume = nullptr;
    decltype(&::libvlc_audio_set_mute) audioSetMute = nullptr;
    decltype(&::libvlc_audio_set_volume) audioSetVolume = nullptr;
    decltype(&::libvlc_audio_toggle_mute) audioToggleMute = nullptr;
    decltype(&::libvlc_clearerr) clearError = nullptr;
    decltype(&::libvlc_errmsg) errorMessage = nullptr;
    decltype(&::libvlc_event_attach) eventAttach = nullptr;
    decltype(&::libvlc_event_detach) eventDetach = nullptr;
    decltype(&::libvlc_log_set) logSet = nullptr;
    decltype(&::libvlc_log_unset) logUnset = nullptr;
    decltype(&::libvlc_media_add_option) mediaAddOption = nullptr;
    decltype(&::libvlc_media_get_duration) mediaGetDuration = nullptr;
    decltype(&::libvlc_media_get_parsed_status) mediaGetParsedStatus = nullptr;
    decltype(&::libvlc_media_new_location) mediaNewLocation = nullptr;
    decltype(&::libvlc_media_new_path) mediaNewPath = nullptr;
    decltype(&::libvlc_media_parse_with_options) mediaParseWithOptions = nullptr;
    decltype(&::libvlc_media_player_event_manager) mediaPlayerEventManager = nullptr;
    decltype(&::libvlc_media_player_get_media) mediaPlayerGetMedia = nullptr;
    decltype(&::libvlc_media_player_get_rate) mediaPlayerGetRate = nullptr;
    decltype(&::libvlc_media_player_get_state) mediaPlayerGetState = nullptr;
    decltype(&::libvlc_media_player_get_time) mediaPlayerGetTime = nullptr;
    decltype(&::libvlc_media_player_new_from_media) mediaPlayerNewFromMedia = nullptr;
    decltype(&::libvlc_media_player_pause) mediaPlayerPause = nullptr;
    decltype(&::libvlc_media_player_play) mediaPlayerPlay = nullptr;
    decltype(&::libvlc_media_player_release) mediaPlayerRelease = nullptr;
    decltype(&::libvlc_media_player_retain) mediaPlayerRetain = nullptr;
    decltype(&::libvlc_media_player_set_pause) mediaPlayerSetPause = nullptr;
    decltype(&::libvlc_media_player_set_position) mediaPlayerSetPosition = nullptr;
    decltype(&::libvlc_media_player_set_rate) mediaPlayerSetRate = nullptr;
    decltype(&::libvlc_media_player_set_time) mediaPlayerSetTime = nullptr;
    decltype(&::libvlc_media_player_stop) mediaPlayerStop = nullptr;
    decltype(&::libvlc_media_release) mediaRelease = nullptr;
    decltype(&::libvlc_media_tracks_get) mediaTracksGet = nullptr;
    decltype(&::libvlc_media_tracks_release) mediaTracksRelease = nullptr;
    decltype(&::libvlc_new) newInstance = nullptr;
    decltype(&::libvlc_release) release = nullptr;
    decltype(&::libvlc_retain) retain = nullptr;
    decltype(&::libvlc_video_get_size) videoGetSize = nullptr;
    decltype(&::libvlc_video_get_track_count) videoGetTrackCount = nullptr;
    decltype(&::libvlc_video_set_callbacks) videoSetCallbacks = nullptr;
    decltype(&::libvlc_video_set_format) videoSetFormat = nullptr;
    decltype(&::libvlc_video_set_key_input) videoSetKeyInput = nullptr;
    decltype(&::libvlc_video_set_mouse_input) videoSetMouseInput = nullptr;

private:
    template<typename Library>
    friend const Library *loadedOnce();

    VlcLibrary() = default;
    bool load();
};

#endif // VLCLIBRARY_H
