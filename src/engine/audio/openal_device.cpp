/*
 * Plays voices through OpenAL, each on a source of its own. Start decodes a clip of up to five
 * seconds whole, into a buffer that later voices of that clip share, and gives a longer one a Feed
 * that decodes it in pieces. Update has to be called regularly: it refills the feeds, restarts a
 * stream that ran dry and drops voices that have ended. OpenAL calls act on the current context,
 * so MakeCurrent must succeed before the first Start.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/ogg_stream.h"
#include "engine/core/log.h"

namespace tindrel {
namespace {

/// A longer clip is decoded while it plays; a shorter one once, and kept.
constexpr float LONGEST_KEPT_SECONDS = 5;

/// Together about a second and a half of stereo, which is how long a frame may stall before the music does.
constexpr int STREAM_BUFFERS = 16;
// Counted over both channels: 16 * 8192 = 131072 samples are 65536 stereo frames, 1.49 seconds at
// 44100 Hz, and twice that in mono.
constexpr std::size_t STREAM_BUFFER_SAMPLES = 8192;

/// Spreads the decoding of a stream's first buffers over several frames.
constexpr int BUFFERS_PER_UPDATE = 3;

/// Names an OpenAL object and deletes it.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &_name); }
    // One owner per name, so it is deleted once. As there is no move either, a map has to build a
    // handle, or a voice that holds one, in place.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Delete(1, &_name); }

    operator ALuint() const { return _name; }

private:
    ALuint _name = 0;
};
using Buffer = Handle<alGenBuffers, alDeleteBuffers>;
using Source = Handle<alGenSources, alDeleteSources>;

// OpenAL copies the samples, so the caller may reuse its memory at once.
void Upload(ALuint buffer, const OggStream& stream, std::span<const std::int16_t> samples) {
    alBufferData(buffer, stream.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), stream.SampleRate());
}

// A failed query leaves 0, which reads as nothing processed and matches none of the states
// compared here.
ALint Query(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

/// Keeps a source's queue filled from a file.
class Feed {
public:
    Feed(std::unique_ptr<OggStream> stream, bool loop)
        : _stream(std::move(stream)), _free(_buffers.begin(), _buffers.end()), _loop(loop) {}

    /// False once all has been played.
    bool TopUp(ALuint source) {
        for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source, 1, &_free.emplace_back());
        }
        // A name leaves `_free` only once its buffer is filled and queued, so at the end of the
        // file it stays there. With all 16 free, one call queues 3 and leaves 13.
        for (int i = 0; i < BUFFERS_PER_UPDATE && !_free.empty() && Fill(_free.back()); ++i) {
            alSourceQueueBuffers(source, 1, &_free.back());
            _free.pop_back();
        }
        return _free.size() < _buffers.size();
    }

private:
    bool Fill(ALuint buffer) {
        auto samples = _stream->Read(_samples);
        // Rewinds once per call, so a file that yields nothing even from its start ends the feed
        // instead of looping forever.
        if (samples.empty() && _loop) {
            _stream->Rewind();
            samples = _stream->Read(_samples);
        }
        if (!samples.empty()) Upload(buffer, *_stream, samples);
        return !samples.empty();
    }

    std::unique_ptr<OggStream> _stream;
    // Declared before `_free`, whose initializer copies the names out of it.
    std::array<Buffer, STREAM_BUFFERS> _buffers;
    std::vector<ALuint> _free;
    std::array<std::int16_t, STREAM_BUFFER_SAMPLES> _samples{};
    bool _loop;
};

class Voice {
public:
    Voice(ALuint buffer, const VoiceSettings& settings) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(_source, AL_LOOPING, settings.loop);
        Adjust(settings);
    }

    Voice(std::unique_ptr<OggStream> stream, const VoiceSettings& settings)
        : _feed(std::make_unique<Feed>(std::move(stream), settings.loop)) {
        // Queued before Adjust, which starts playback. AL_LOOPING stays off, since a looping
        // source never reports a buffer as processed; Feed does the looping.
        _feed->TopUp(_source);
        Adjust(settings);
    }

    void Adjust(const VoiceSettings& settings) {
        alSourcef(_source, AL_GAIN, settings.volume);
        alSourcef(_source, AL_PITCH, settings.pitch);
        _paused = settings.paused;
        const ALint state = Query(_source, AL_SOURCE_STATE);
        // Playing a source that already plays would start it over, so only a new or paused one is
        // started. A stopped one is left to Update, which knows whether more is to come.
        if (_paused) {
            alSourcePause(_source);
        } else if (state == AL_INITIAL || state == AL_PAUSED) {
            alSourcePlay(_source);
        }
    }

    /// False once it has ended.
    bool Update() {
        if (_paused) return true;
        const bool stopped = Query(_source, AL_SOURCE_STATE) == AL_STOPPED;
        if (!_feed) return !stopped;
        if (!_feed->TopUp(_source)) return false;
        // A stream that stopped with more to come ran dry during a stall.
        if (stopped) alSourcePlay(_source);
        return true;
    }

private:
    std::unique_ptr<Feed> _feed;  ///< Outlives the source, since a queued buffer cannot be deleted.
    Source _source;
    bool _paused = false;
};

struct Close {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    // A context cannot be destroyed while it is current.
    void operator()(ALCcontext* context) const {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice()
        : _device(alcOpenDevice(nullptr)), _context(_device ? alcCreateContext(_device.get(), nullptr) : nullptr) {}

    bool MakeCurrent() const { return _context && alcMakeContextCurrent(_context.get()); }

    void Start(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override {
        if (!_kept.contains(clip.Name())) {
            auto stream = OggStream::Open(clip);
            if (!stream) return;
            if (stream->Seconds() > LONGEST_KEPT_SECONDS) {
                _voices.try_emplace(voice, std::move(stream), settings);
                return;
            }
            // Rounded, since the float product can fall just short of a whole count. 1.5 seconds
            // at 44100 Hz are 66150 frames, or 132300 samples in stereo.
            const auto frames = std::lround(stream->Seconds() * static_cast<float>(stream->SampleRate()));
            std::vector<std::int16_t> samples(frames * stream->Channels());
            Upload(_kept[clip.Name()], *stream, stream->Read(samples));
        }
        // An id already in use keeps its present voice, as try_emplace then builds none.
        _voices.try_emplace(voice, _kept[clip.Name()], settings);
    }

    void Adjust(VoiceId voice, const VoiceSettings& settings) override {
        if (const auto found = _voices.find(voice); found != _voices.end()) found->second.Adjust(settings);
    }

    void Stop(VoiceId voice) override { _voices.erase(voice); }

    void SetSuspended(bool isSuspended) override {
        (isSuspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device.get());
    }

    void Update() override {
        for (auto voice = _voices.begin(); voice != _voices.end();) {
            voice = voice->second.Update() ? std::next(voice) : _voices.erase(voice);
        }
    }

private:
    // Destroyed from the last up: voices let go of the kept buffers, the buffers go while their
    // context still stands, and the device closes after its context.
    std::unique_ptr<ALCdevice, Close> _device;
    std::unique_ptr<ALCcontext, Close> _context;
    std::map<std::string, Buffer> _kept;
    std::map<VoiceId, Voice> _voices;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    auto device = std::make_unique<OpenAlDevice>();
    if (device->MakeCurrent()) return device;
    Log::Warning("No sound device; playing silently");
    return nullptr;
}

}  // namespace tindrel
