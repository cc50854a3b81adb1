#include "vlclibrary.h"

#include <QDebug>

namespace {
QString &vlcLoadError()
{
    static QString error;
    return error;
}
} // namespace

const VlcLibrary *VlcLibrary::instance()
{
    return loadedOnce<VlcLibrary>();
}

QString VlcLibrary::loadError()
{
    instance();
    return vlcLoadError();
}

bool VlcLibrary::load()
{
    // The run-time library of the libvlc 3 series the program is built against.
    static RuntimeLibrary library("vlc", 5);
    const bool loaded
            = library.open() && library.resolve("libvlc_audio_get_mute", &audioGetMute)
              && library.resolve("libvlc_audio_get_volume", &audioGetVolume)
              && library.resolve("libvlc_audio_set_mute", &audioSetMute)
              && library.resolve("libvlc_audio_set_volume", &audioSetVolume)
              && library.resolve("libvlc_audio_toggle_mute", &audioToggleMute)
              && library.resolve("libvlc_clearerr", &clearError)
              && library.resolve("libvlc_errmsg", &errorMessage)
              && library.resolve("libvlc_event_attach", &eventAttach)
              && library.resolve("libvlc_event_detach", &eventDetach)
              && library.resolve("libvlc_log_set", &logSet)
              && library.resolve("libvlc_log_unset", &logUnset)
              && library.resolve("libvlc_media_add_option", &mediaAddOption)
              && library.resolve("libvlc_media_get_duration", &mediaGetDuration)
              && library.resolve("libvlc_media_get_parsed_status", &mediaGetParsedStatus)
              && library.resolve("libvlc_media_new_location", &mediaNewLocation)
              && library.resolve("libvlc_media_new_path", &mediaNewPath)
              && library.resolve("libvlc_media_parse_with_options", &mediaParseWithOptions)
              && library.resolve("libvlc_media_player_event_manager", &mediaPlayerEventManager)
              && library.resolve("libvlc_media_player_get_media", &mediaPlayerGetMedia)
              && library.resolve("libvlc_media_player_get_rate", &mediaPlayerGetRate)
              && library.resolve("libvlc_media_player_get_state", &mediaPlayerGetState)
              && library.resolve("libvlc_media_player_get_time", &mediaPlayerGetTime)
              && library.resolve("libvlc_media_player_new_from_media", &mediaPlayerNewFromMedia)
              && library.resolve("libvlc_media_player_pause", &mediaPlayerPause)
              && library.resolve("libvlc_media_player_play", &mediaPlayerPlay)
              && library.resolve("libvlc_media_player_release", &mediaPlayerRelease)
              && library.resolve("libvlc_media_player_retain", &mediaPlayerRetain)
              && library.resolve("libvlc_media_player_set_pause", &mediaPlayerSetPause)
              && library.resolve("libvlc_media_player_set_position", &mediaPlayerSetPosition)
              && library.resolve("libvlc_media_player_set_rate", &mediaPlayerSetRate)
              && library.resolve("libvlc_media_player_set_time", &mediaPlayerSetTime)
              && library.resolve("libvlc_media_player_stop", &mediaPlayerStop)
              && library.resolve("libvlc_media_release", &mediaRelease)
              && library.resolve("libvlc_media_tracks_get", &mediaTracksGet)
              && library.resolve("libvlc_media_tracks_release", &mediaTracksRelease)
              && library.resolve("libvlc_new", &newInstance)
              && library.resolve("libvlc_release", &release)
              && library.resolve("libvlc_retain", &retain)
              && library.resolve("libvlc_video_get_size", &videoGetSize)
              && library.resolve("libvlc_video_get_track_count", &videoGetTrackCount)
              && library.resolve("libvlc_video_set_callbacks", &videoSetCallbacks)
              && library.resolve("libvlc_video_set_format", &videoSetFormat)
              && library.resolve("libvlc_video_set_key_input", &videoSetKeyInput)
              && library.resolve("libvlc_video_set_mouse_input", &videoSetMouseInput);
    if (!loaded) {
        vlcLoadError() = library.errorString();
        qWarning().noquote() << "Media library not loaded:" << vlcLoadError();
    }
    return loaded;
}
