/*
 * Records through the waveIn functions into a ring of buffers. The device signals an event when a
 * buffer fills; a worker thread then appends its samples to a growing list and queues the buffer
 * again. Start creates a Capture holding all of this, Stop finishes it and moves the samples into
 * the recorder, and SaveAs stops first and writes them out. The GUI thread and the worker share
 * the samples and the stopping flag under one lock.
 */
#include "platform/media/wave_in_recorder.h"

#include <windows.h>
#include <mmsystem.h>

#include <utility>

#include "platform/media/wav_file.h"

namespace
{

constexpr PcmFormat kFormat = {8000, 16, 1};
// 16 buffers of 100 ms let the worker fall about 1.6 s behind before the device runs out of room.
constexpr int kBufferCount = 16;
// 1600 bytes, a whole number of 2-byte samples; the byte count therefore grows about ten times a
// second.
constexpr int kBufferBytes = SoundRecorder::kBytesPerSecond / 10;

class Lock
{
public:
    explicit Lock(CRITICAL_SECTION &section) : section_(section)
    {
        EnterCriticalSection(&section_);
    }
    ~Lock()
    {
        LeaveCriticalSection(&section_);
    }
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

private:
    CRITICAL_SECTION &section_;
};

} // namespace

// One open input device with its buffers and the worker that hands them back. Buffers complete in
// the order they were queued, so they are collected from next_ onwards.
class WaveInSoundRecorder::Capture
{
public:
    // Neither vector may be resized later: the headers point into the buffers, and the device
    // keeps pointers to the headers.
    Capture() : buffers_(kBufferCount, std::vector<char>(kBufferBytes)), headers_(kBufferCount)
    {
        InitializeCriticalSection(&lock_);
    }

    ~Capture()
    {
        Finish();
        DeleteCriticalSection(&lock_);
    }

    Capture(const Capture &) = delete;
    Capture &operator=(const Capture &) = delete;

    // Opens the default input and starts recording. Returns false when no device opens.
    bool Begin()
    {
        // Auto-reset: several completions may merge into one wake-up, which is why Collect loops
        // over the finished buffers.
        event_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        if (!event_)
            return false;
        WAVEFORMATEX format = {};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = kFormat.channels;
        format.nSamplesPerSec = kFormat.samplesPerSec;
        format.wBitsPerSample = kFormat.bitsPerSample;
        format.nBlockAlign = kFormat.channels * kFormat.bitsPerSample / 8;
        format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
        if (waveInOpen(&device_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(event_), 0, CALLBACK_EVENT) !=
            MMSYSERR_NOERROR)
        {
            // Keeps Finish from resetting or closing a device that never opened.
            device_ = nullptr;
            return false;
        }
        for (int i = 0; i < kBufferCount; ++i)
        {
            headers_[i].lpData = buffers_[i].data();
            headers_[i].dwBufferLength = kBufferBytes;
            // A failure here or below needs no clean-up on the spot: the destructor calls Finish,
            // which copes with a half-built state.
            if (waveInPrepareHeader(device_, &headers_[i], sizeof(WAVEHDR)) != MMSYSERR_NOERROR ||
                waveInAddBuffer(device_, &headers_[i], sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
                return false;
        }
        worker_ = CreateThread(nullptr, 0, &Capture::WorkerMain, this, 0, nullptr);
        return worker_ && waveInStart(device_) == MMSYSERR_NOERROR;
    }

    int Bytes()
    {
        Lock lock(lock_);
        return static_cast<int>(samples_.size());
    }

    // Stops the device and the worker, collects the last samples and closes the device.
    void Finish()
    {
        {
            // Set before the reset, so that Collect does not queue again the buffers the reset
            // hands back. The lock must be released before the wait below, because the worker
            // takes it to read the flag.
            Lock lock(lock_);
            stopping_ = true;
        }
        if (device_)
            waveInReset(device_); // every queued buffer is now done
        if (worker_)
        {
            // Wakes a worker that has already used up the device's last signal; without it the
            // wait might never end.
            SetEvent(event_);
            WaitForSingleObject(worker_, INFINITE);
            CloseHandle(worker_);
            worker_ = nullptr;
        }
        if (device_)
        {
            // The worker leaves without collecting once stopping_ is set, so the remaining
            // buffers, including a partly filled one, are fetched here.
            Collect();
            for (WAVEHDR &header : headers_)
            {
                // Begin may have failed part way, leaving later headers unprepared.
                if (header.dwFlags & WHDR_PREPARED)
                    waveInUnprepareHeader(device_, &header, sizeof(WAVEHDR));
            }
            waveInClose(device_);
            // Clearing each handle lets Finish run twice, as it does when Stop calls it and the
            // destructor follows.
            device_ = nullptr;
        }
        if (event_)
        {
            CloseHandle(event_);
            event_ = nullptr;
        }
    }

    // The samples so far; call after Finish.
    std::vector<char> TakeSamples()
    {
        return std::move(samples_);
    }

private:
    static DWORD WINAPI WorkerMain(void *self)
    {
        auto *capture = static_cast<Capture *>(self);
        for (;;)
        {
            WaitForSingleObject(capture->event_, INFINITE);
            {
                Lock lock(capture->lock_);
                if (capture->stopping_)
                    return 0;
            }
            capture->Collect();
        }
    }

    // Moves the samples of completed buffers out, in order, and queues the buffers again unless stopping.
    void Collect()
    {
        Lock lock(lock_);
        // Starts at the oldest buffer and ends at the first unfinished one, which keeps the
        // samples in recording order. Clearing WHDR_DONE below also ends the loop after one full
        // round when nothing is queued again.
        while (headers_[next_].dwFlags & WHDR_DONE)
        {
            WAVEHDR &header = headers_[next_];
            // Only dwBytesRecorded bytes are valid; a buffer cut short by the reset holds fewer
            // than 1600.
            samples_.insert(samples_.end(), header.lpData, header.lpData + header.dwBytesRecorded);
            header.dwFlags &= ~WHDR_DONE;
            header.dwBytesRecorded = 0;
            if (!stopping_)
                waveInAddBuffer(device_, &header, sizeof(WAVEHDR));
            next_ = (next_ + 1) % kBufferCount;
        }
    }

    std::vector<std::vector<char>> buffers_;
    std::vector<WAVEHDR> headers_;
    CRITICAL_SECTION lock_; // guards samples_, stopping_ and the buffer flags
    std::vector<char> samples_;
    bool stopping_ = false;
    int next_ = 0;
    HWAVEIN device_ = nullptr;
    HANDLE event_ = nullptr;
    HANDLE worker_ = nullptr;
};

WaveInSoundRecorder::WaveInSoundRecorder() = default;

// Defined here, where Capture is a complete type; destroying a running Capture finishes it.
WaveInSoundRecorder::~WaveInSoundRecorder() = default;

bool WaveInSoundRecorder::Start()
{
    // Releases the device of a running recording before a new Capture opens it.
    Stop();
    samples_.clear();
    // Cleared before the attempt, so after a failed Start there is nothing to save, not even the
    // previous recording.
    hasRecording_ = false;
    auto capture = std::make_unique<Capture>();
    if (!capture->Begin())
        return false;
    capture_ = std::move(capture);
    hasRecording_ = true;
    return true;
}

void WaveInSoundRecorder::Stop()
{
    if (!capture_)
        return;
    // Finish must come first: it ends the worker and collects the last samples before they are
    // moved out.
    capture_->Finish();
    samples_ = capture_->TakeSamples();
    capture_.reset();
}

int WaveInSoundRecorder::RecordedBytes() const
{
    // While recording, only collected buffers count, so the number can rise once more at Stop.
    return capture_ ? capture_->Bytes() : static_cast<int>(samples_.size());
}

bool WaveInSoundRecorder::SaveAs(const std::string &path)
{
    Stop();
    // Tests the flag, not the sample count, so a recording stopped at once can still be saved as
    // an empty wave file. The samples stay, and a second SaveAs writes them again.
    return hasRecording_ && WriteWavFile(path, kFormat, samples_.data(), samples_.size());
}
