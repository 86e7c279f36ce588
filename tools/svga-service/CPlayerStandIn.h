#pragma once
// A stand-in for the animation player service: it serves the shared segment the way
// the player does and, instead of playing, writes each request it takes as one line
// of text to its standard output and, when given, a log file.
//
// Lines:
//   started key=KEY pid=PID
//   waiting key=KEY                      (--wait-create: before the segment exists)
//   ready key=KEY pid=PID                (segment created, "Already" written)
//   request command=C x=X y=Y reserved=R time=T extra=E path=PATH
//   error TEXT
//   bye
// PATH is the text field's bytes up to the NUL, as they are.

#include <QElapsedTimer>
#include <QFile>
#include <QSharedMemory>
#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

struct StandInOptions
{
    QString key;
    QString logFile;
    int pollMs = 1;
    // Create the segment only when the line "create" arrives on standard input.
    bool waitCreate = false;
    // After taking a request, write "Already" only when the line "next" arrives.
    bool step = false;
    // Quit when this process is gone (0: never).
    qint64 ownerPid = 0;
    // Size of the segment it creates: the 224-byte record, or less to play a broken
    // player (at least kMinSegmentSize, so that "Already" still fits).
    int segmentSize = 224;
};

// The smallest segment the stand-in can serve: the record up to the end of "Already".
constexpr int kMinSegmentSize = 32;

class CPlayerStandIn
{
public:
    explicit CPlayerStandIn(const StandInOptions& options);
    int Run();

    // Asks the loop to end (safe from a signal handler).
    static void RequestQuit();

private:
    bool _CreateSegment();
    bool _TakeRequest(QByteArray& record);
    bool _StillHolds(const QByteArray& record);
    void _WriteReady();
    bool _WaitForCommand(const std::string& command);
    void _StartStdinReader();
    bool _ShouldQuit();
    void _Log(const QByteArray& line);
    static QByteArray _Describe(const QByteArray& record);

    StandInOptions m_options;
    QSharedMemory m_segment;
    // Bytes of a request read from the segment: the record, or all of a shorter segment.
    int m_requestBytes = 0;
    QFile m_log;
    QElapsedTimer m_sinceCheck;
    std::mutex m_inputLock;
    std::condition_variable m_inputArrived;
    std::deque<std::string> m_input;
    bool m_inputClosed = false;
};
