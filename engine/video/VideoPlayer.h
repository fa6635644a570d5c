#pragma once
// Plays a video file onto a RawImage of the interface: Prepare starts decoding on a worker
// (VideoStream), the first picture shows as soon as it is decoded (IsPrepared), and Play runs
// the pictures on real time, so slow motion and pause do not slow a promo down. Looping is on by
// default. A missing, truncated or non-video file, or one that fails while playing, stops the
// player with one log line and ErrorListeners, always from its per-frame call; whoever shows the
// player decides what to close.
// The address is a local file, given as a path or as "file://" + path.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoFrame.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Lumo::Engine
{

class ColorBitmap;
class RawImage;
class Reflector;
class VideoStream;

class VideoPlayer : public Component
{
public:
    // (player, reason) when the file cannot be played.
    static inline Event<VideoPlayer&, const std::string&> ErrorListeners;

    VideoPlayer();
    ~VideoPlayer() override;

    void Reflect(Reflector& io_Reflector);

    const std::string& Url() const { return m_Url; }
    // A new address stops what plays.
    void SetUrl(std::string i_Url);
    // Starts decoding; does nothing while the same address is being prepared or played.
    void Prepare();
    // The first picture is decoded and on the target.
    bool IsPrepared() const { return m_Prepared; }
    // Prepares when needed, then runs the pictures as they come due.
    void Play();
    bool IsPlaying() const { return m_Playing; }
    // Stops and forgets the decoding; the last picture stays on the target.
    void Stop();
    bool HasFailed() const { return m_Failed; }
    // Seconds played.
    double PlaybackTime() const { return m_Time; }
    std::int64_t PicturesShown() const { return m_PicturesShown; }

    // The address to play: a path or "file://" + path.
    std::string m_Url;
    // Starts again after the last picture.
    bool m_IsLooping = true;
    // Where the pictures are drawn.
    Ref<RawImage> m_TargetImage;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void showPicture();
    void fail(const std::string& i_Problem);

    std::unique_ptr<VideoStream> m_Stream;
    // An address refused by Prepare, reported by the next per-frame call like any other failure,
    // so whoever asked to play never hears of it inside its own call.
    std::string m_Refusal;
    std::shared_ptr<ColorBitmap> m_Bitmap;
    VideoFrame m_Frame;
    double m_Time = 0.0;
    std::int64_t m_PicturesShown = 0;
    bool m_Prepared = false;
    bool m_Playing = false;
    bool m_Failed = false;
};

// Makes VideoPlayer known to scenes by name.
void RegisterVideoTypes();

} // namespace Lumo::Engine
