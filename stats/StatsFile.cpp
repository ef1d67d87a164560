// SPDX-FileCopyrightText: 2026 Tavrek
// SPDX-License-Identifier: GPL-3.0-or-later

// The save of the statistics file, the same on every system: which way a record is written,
// what an earlier save left behind, the lock that copies of the game share, and what to do
// when a step fails. The system's calls are in StatsFileSystem.h.

#include "StatsFile.h"

#include "StatsFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>
#include <optional>

int (*SaveStepHook)(TSaveStep step) = nullptr;
int SaveLockStaleMs = 30000; // Qt's own

int SaveStep(TSaveStep step)
{
    return SaveStepHook ? SaveStepHook(step) : 0;
}

namespace {

// Runs one step of a save that changes a file on the disk, unless the test hook fails it.
template <typename Call> int Stepped(TSaveStep step, Call call)
{
    const int injected = SaveStep(step);
    return injected != 0 ? injected : call();
}

// The folder of a name as the system finds it: the text before the last separator, never
// cleaned of "..", which the system resolves through the links before it.
QString FolderOf(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? path.left(1) : path.left(slash);
}

QString FileNameOf(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(slash + 1);
}

// ---- The save's own files
//
// Beside the record, named after it: a dot, the record's name and a tag no one else uses. A
// save's new file adds eight letters or digits; a save killed before its rename can leave one
// behind, and the next save removes it. The lock file is there only while a save runs.

constexpr char NewFileTag[] = ".ombrisarivodozo-save-";
constexpr int NewFileTailSize = 8;
constexpr char LockFileTag[] = ".ombrisarivodozo-lock";

QString NewFilePrefix(const QString& path)
{
    return QLatin1Char('.') + FileNameOf(path) + QLatin1String(NewFileTag);
}

bool IsNewFileName(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix) || name.size() != prefix.size() + NewFileTailSize)
        return false;
    return std::all_of(name.begin() + prefix.size(), name.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
    });
}

} // namespace

QString NewFileName(const QString& path)
{
    static constexpr char Letters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QString name = FolderOf(path) + QLatin1Char('/') + NewFilePrefix(path);
    for (int i = 0; i < NewFileTailSize; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::system()->bounded(36)]);
    return name;
}

namespace {

void RemoveLeftovers(const QString& path, qint64 size)
{
    const QString prefix = NewFilePrefix(path);
    const QString folder = FolderOf(path);
    const QStringList names = QDir(folder).entryList(QStringList{prefix + QLatin1Char('*')},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (IsNewFileName(name, prefix) && SaveStep(TSaveStep::RemoveLeftover) == 0)
            RemoveIfLeftover(folder + QLatin1Char('/') + name, path, size);
}

// ---- Writing in place

// Reads what the file holds, to put back after a failed write: no more than a record and what
// lies beyond it in a file somewhat longer.
QByteArray ReadForRestore(TFileHandle file, qint64 fileSize, qsizetype size)
{
    QByteArray old;
    ReadStart(file, int(std::max<qint64>(size, std::min<qint64>(fileSize, 65536))), old);
    return old;
}

// Writes the file where it is, keeping its name, owner, mode and links. The new bytes go over
// the old ones from the start and the file is shortened only afterwards, when it was longer:
// at no moment is it empty or shorter than it was, so a kill or a full disk leaves a whole
// record at its start, the old one or the new one. Whatever fails once the writing has begun,
// the old bytes and the old length are put back.
TFileWrite WriteInPlace(const QString& path, QByteArrayView bytes)
{
    int error = 0;
    const TFileHandle file = OpenExisting(path, error);
    if (file == NoHandle)
        return {WriteForbidden(path, error) ? TReplaceResult::NotCreated
                                            : TReplaceResult::WriteFailed,
                error};
    const qint64 size = FileSize(file);
    const QByteArray old = ReadForRestore(file, size, bytes.size());
    qsizetype written = 0;
    error = SizeLimitError(bytes.size());
    if (error == 0)
        error = Stepped(TSaveStep::Write, [&] { return WriteStart(file, bytes, &written); });
    if (error == 0 && size > bytes.size())
        error = Stepped(TSaveStep::Truncate, [&] { return Truncate(file, bytes.size()); });
    if (error == 0)
        error = Stepped(TSaveStep::Flush, [&] { return Flush(file); });
    if (error != 0 && written > 0 && SaveStep(TSaveStep::Restore) == 0) {
        WriteStart(file, old);
        Truncate(file, size);
        Flush(file);
    }
    CloseFile(file); // after a good flush the bytes are on the disk, whatever the close says
    if (error != 0)
        return {TReplaceResult::WriteFailed, error};
    return {TReplaceResult::Replaced};
}

// ---- Replacing whole

// Writes the new contents to a new file beside the record and puts it in the record's place
// (over `existing`, or where nothing is yet), so that the record is either as it was or whole.
// Nothing where a record cannot be replaced so (the folder takes no new file or no rename,
// the new file cannot be made like the old one, the disk has no room for a second copy of a
// whole record): an existing one is then written in place.
std::optional<TFileWrite> ReplaceWhole(const QString& path, QByteArrayView bytes,
                                       const TRecordLook* existing)
{
    TNewFile made;
    int error = Stepped(TSaveStep::MakeNewFile, [&] { return MakeNewFile(path, existing, made); });
    if (error != 0) {
        if (existing)
            return std::nullopt;
        return TFileWrite{TReplaceResult::NotCreated, error};
    }
    error = Stepped(TSaveStep::Write, [&] { return WriteStart(made.File, bytes); });
    if (error == 0)
        error = Stepped(TSaveStep::Flush, [&] { return Flush(made.File); });
    if (error != 0) {
        DiscardNewFile(made);
        if (NoRoom(error) && existing && existing->Size >= bytes.size())
            return std::nullopt;
        return TFileWrite{TReplaceResult::WriteFailed, error};
    }
    error =
        Stepped(TSaveStep::PutInPlace, [&] { return PutInPlace(made, path, existing != nullptr); });
    if (error != 0) {
        DiscardNewFile(made);
        if (existing)
            return std::nullopt;
        return TFileWrite{error == NameTakenError() ? TReplaceResult::NameTaken
                                                    : TReplaceResult::NotCreated,
                          error};
    }
    CloseNewFile(made, path);
    return TFileWrite{TReplaceResult::Replaced};
}

TFileWrite Replace(const QString& path, QByteArrayView bytes, const TRecordLook* existing)
{
    if (const std::optional<TFileWrite> whole = ReplaceWhole(path, bytes, existing))
        return *whole;
    return WriteInPlace(path, bytes);
}

// ---- The lock

// The save's lock: a lock file beside the record, which Qt makes only where none is (and
// finds stale when its maker is gone), so that any spelling of the folder meets it; the
// record itself where the folder takes no new file; nothing, and a line in the log, where
// neither can be had.
class TSaveLock
{
public:
    explicit TSaveLock(const QString& path) : m_file(SystemPath(LockFileName(path)))
    {
        m_file.setStaleLockTime(SaveLockStaleMs);
        // A lock older than that is taken as stale before the wait is over.
        if (SaveStep(TSaveStep::Lock) == 0 && m_file.tryLock(2 * SaveLockStaleMs))
            return;
        const bool held = m_file.error() == QLockFile::LockFailedError;
        int error = 0;
        if (!held)
            m_record = LockRecord(path, error);
        if (m_record != NoHandle)
            return;
        const QString why = held ? QStringLiteral("another save has held its lock file too long")
                                 : QStringLiteral("neither a lock file beside it nor the file "
                                                  "itself can be locked (error %1)")
                                       .arg(error);
        qWarning("%s is saved without a lock: %s", qPrintable(path), qPrintable(why));
    }
    ~TSaveLock()
    {
        SaveStep(TSaveStep::Unlock);
        if (m_record != NoHandle)
            UnlockRecord(m_record);
    }
    TSaveLock(const TSaveLock&) = delete;
    TSaveLock& operator=(const TSaveLock&) = delete;

private:
    QLockFile m_file;
    TFileHandle m_record = NoHandle;
};

} // namespace

QString LockFileName(const QString& path)
{
    return FolderOf(path) + QStringLiteral("/.") + FileNameOf(path) + QLatin1String(LockFileTag);
}

TFileRead ReadFileStart(const QString& path, int size)
{
    TFileRead read;
    int error = 0;
    const TFileHandle file = OpenExisting(path, error);
    if (file == NoHandle) {
        read.Open = IsMissing(error) ? TOpenResult::Missing : TOpenResult::Failed;
        return read;
    }
    read.Open = TOpenResult::Opened;
    read.Error = ReadStart(file, size, read.Bytes);
    CloseFile(file);
    return read;
}

TFileWrite ReplaceFile(const QString& path, QByteArrayView bytes)
{
    RemoveLeftovers(path, bytes.size());
    TRecordLook look = LookAtRecord(path);
    switch (look.Kind) {
    case TRecordKind::Missing:
        return Replace(path, bytes, nullptr);
    case TRecordKind::Dangling:
        if (const QString target = MissingTarget(path); !target.isEmpty()) {
            RemoveLeftovers(target, bytes.size());
            return Replace(target, bytes, nullptr);
        }
        return {TReplaceResult::NotCreated, look.Error};
    case TRecordKind::Replaceable:
        // A save killed before its rename may leave its new file behind, which the next save
        // finds only in a folder it can list: elsewhere the record is written in place.
        if (!QFileInfo(FolderOf(path)).isReadable())
            return WriteInPlace(path, bytes);
        return Replace(path, bytes, &look);
    case TRecordKind::Shared:
        return WriteInPlace(path, bytes);
    case TRecordKind::NotAFile:
        break;
    }
    return {TReplaceResult::NotCreated, look.Error};
}

TFileWrite UpdateFile(const QString& path, int size,
                      const std::function<QByteArray(const TFileRead& current)>& update)
{
    const TSaveLock lock(path);
    // A first record finds its name taken when a program other than the game made the file
    // meanwhile: the update is made again over what that file holds.
    TFileWrite write;
    for (int attempt = 0; attempt < 2; ++attempt) {
        write = ReplaceFile(path, update(ReadFileStart(path, size)));
        if (write.Result != TReplaceResult::NameTaken)
            break;
    }
    if (write.Result == TReplaceResult::NameTaken)
        write.Result = TReplaceResult::NotCreated;
    return write;
}

void ClearFile(const QString& path, QByteArrayView cleared)
{
    const TSaveLock lock(path);
    const TRecordLook look = LookAtRecord(path);
    if (look.Kind != TRecordKind::Replaceable && look.Kind != TRecordKind::Shared)
        return;
    // Removing a link would leave the file it leads to as it was, and the next save would
    // start a second file here: the link stays, and the file it leads to is cleared.
    if (!look.Link && SaveStep(TSaveStep::RemoveRecord) == 0 && RemoveRecord(path) == 0)
        return;
    ReplaceFile(path, cleared);
}
