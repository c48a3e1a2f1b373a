#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/store_database.h"
#include "engine/core/store_file.h"
#include "engine/core/store_names.h"

// Which journal is the file's own, as the bytes of the file and of the journal tell it.
//
// The file's header carries a token of it in its user version. Every WAL journal that the game begins opens with one
// transaction that writes only the header: it names, in the application id, the token of the file that it continues,
// and gives the file a new token. So the first frame of a journal tells which file it belongs to, and one copied with
// its file still belongs to it; a journal of another file, or of a later state of the same file beside an older copy of
// it, names another token. Once a journal is folded in, the file takes a token of its own through one more such
// transaction, folded in at once, so that an earlier copy of that journal names a token that the file no longer has.
// That token is a hash of the file's bytes then: a journal that continues it is applied only to a file that still
// holds those bytes, and one whose file was written to from elsewhere since is the game's play, stranded. A
// rollback journal holds the header that the file had before its last transaction.

namespace tindrel {

using namespace store_detail;

namespace fs = std::filesystem;

namespace {

/// The application id of the saves of the version before tokens: their user version is a hash of their journal's
/// device, inode and birth, which still pairs the journal they were left with.
constexpr std::uint32_t LEGACY_APPLICATION_ID = 0x5464726C;
/// The top byte of every token, which tells a file that carries them from one made before, or by another program.
constexpr std::uint32_t TOKEN_MARK = 0x54000000;
/// The top byte of a token that the file takes once a journal is folded in: the rest is a hash of its bytes then, so
/// that a write from elsewhere since shows. Those of the first version with tokens are all fresh.
constexpr std::uint32_t CONTENT_MARK = 0x55000000;
constexpr std::uint32_t TOKEN_MARK_MASK = 0xFF000000;

constexpr std::size_t HEADER = 100;
constexpr std::size_t PAGE_SIZE_AT = 16;
constexpr std::size_t CHANGE_COUNTER_AT = 24;
constexpr std::size_t USER_VERSION_AT = 60;
constexpr std::size_t APPLICATION_ID_AT = 68;
/// Where SQLite notes the counter that a header was written at, and its own version.
constexpr std::size_t VERSION_VALID_FOR_AT = 92;
constexpr std::string_view SQLITE_MAGIC{"SQLite format 3\0", 16};

/// A WAL journal: its header, then frames of a header and a page each.
constexpr std::size_t WAL_HEADER = 32;
constexpr std::size_t WAL_FRAME_HEADER = 24;
constexpr std::uint32_t WAL_MAGIC = 0x377F0682;  ///< Or one more, by the order of its checksums' bytes.
constexpr std::uint32_t WAL_VERSION = 3007000;
constexpr std::size_t WAL_PAGE_SIZE_AT = 8;
constexpr std::size_t WAL_SALTS_AT = 16;
constexpr std::size_t WAL_CHECKSUM_AT = 24;  ///< Of the header; a frame's is at 16 in its own.
constexpr std::size_t SMALLEST_PAGE = 512;
constexpr std::size_t LARGEST_PAGE = 65536;

/// A rollback journal: its header fills a sector, then records of a page number, a page and a checksum.
constexpr std::string_view ROLLBACK_MAGIC{"\xD9\xD5\x05\xF9\x20\xA1\x63\xD7", 8};
constexpr std::size_t ROLLBACK_HEADER = 28;
constexpr std::size_t ROLLBACK_SIZE_AT = 16;  ///< Of the file before the transaction, in pages.
constexpr std::size_t ROLLBACK_SECTOR_AT = 20;
constexpr std::size_t ROLLBACK_PAGE_SIZE_AT = 24;

using Header = std::array<unsigned char, HEADER>;

std::uint32_t BigEndianAt(const unsigned char* bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

std::uint32_t LittleEndianAt(const unsigned char* bytes, std::size_t at) {
    return std::uint32_t{bytes[at + 3]} << 24 | std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 1]} << 8 |
           bytes[at];
}

/// SQLite's running sums of a WAL journal, carried on over `size` bytes, which are words in the order that the
/// journal's magic names.
using Sums = std::array<std::uint32_t, 2>;
Sums SumsOver(bool isBigEndian, const unsigned char* bytes, std::size_t size, Sums sums) {
    const auto word = [&](std::size_t at) { return isBigEndian ? BigEndianAt(bytes, at) : LittleEndianAt(bytes, at); };
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        sums[0] += word(at) + sums[1];
        sums[1] += word(at + 4) + sums[0];
    }
    return sums;
}

bool AreSumsAt(const unsigned char* bytes, std::size_t at, const Sums& sums) {
    return BigEndianAt(bytes, at) == sums[0] && BigEndianAt(bytes, at + 4) == sums[1];
}

/// FNV-1a, which is the same on every machine and at every run.
class Fnv1a {
public:
    void Add(unsigned char byte) { _hash = (_hash ^ byte) * 16777619U; }
    void Add(std::string_view bytes) {
        for (const char byte : bytes) Add(static_cast<unsigned char>(byte));
    }
    /// Its bytes from the lowest.
    void Add(std::uint64_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) Add(static_cast<unsigned char>(value >> (byte * 8)));
    }
    std::uint32_t Hash() const { return _hash; }

private:
    std::uint32_t _hash = 2166136261U;
};

bool IsToken(std::uint32_t value) {
    const std::uint32_t mark = value & TOKEN_MARK_MASK;
    return (mark == TOKEN_MARK || mark == CONTENT_MARK) && value != LEGACY_APPLICATION_ID;
}

/// Of the file's bytes, but for those of its header that the record of tokens changes, and of the token that it
/// continues: files of the same bytes that continue different tokens take different tokens.
std::uint32_t ContentToken(std::string_view file, std::uint32_t continued) {
    std::string header(file.substr(0, HEADER));
    constexpr std::array<std::pair<std::size_t, std::size_t>, 4> RECORDED{
        {{CHANGE_COUNTER_AT, 4}, {USER_VERSION_AT, 4}, {APPLICATION_ID_AT, 4}, {VERSION_VALID_FOR_AT, 8}}};
    for (const auto& [at, size] : RECORDED) {
        if (at < header.size()) std::fill_n(header.begin() + at, std::min(size, header.size() - at), '\0');
    }
    Fnv1a hash;
    hash.Add(continued, 4);
    hash.Add(header);
    hash.Add(file.substr(header.size()));
    return CONTENT_MARK | (hash.Hash() & ~TOKEN_MARK_MASK);
}

/// From the machine's entropy, not the game's seed: a token must differ from every other file's, run after run.
std::uint32_t FreshToken() {
    std::random_device entropy;
    std::uint32_t token = 0;
    do {
        token = TOKEN_MARK | (entropy() & ~TOKEN_MARK_MASK);
    } while (!IsToken(token));
    return token;
}

bool IsSqlite(const Header& header) {
    return std::equal(SQLITE_MAGIC.begin(), SQLITE_MAGIC.end(), header.begin());
}

/// Both of its tokens, as a header that this version wrote has.
bool IsTokened(const Header& header) {
    return IsSqlite(header) && IsToken(BigEndianAt(header.data(), APPLICATION_ID_AT)) &&
           IsToken(BigEndianAt(header.data(), USER_VERSION_AT));
}

bool ReadAt(int file, void* into, std::size_t size, off_t at) {
    return pread(file, into, size, at) == static_cast<ssize_t>(size);
}

/// All of it, as far as it can be read.
std::string ContentOf(int file) {
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0) return {};
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t read = pread(file, content.data() + done, content.size() - done, static_cast<off_t>(done));
        if (read <= 0) break;
        done += static_cast<std::size_t>(read);
    }
    content.resize(done);
    return content;
}

/// A file beside the save, opened to be read without waiting and without following a link; closed with it.
class Beside {
public:
    explicit Beside(const fs::path& name) : _file(open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)) {
        struct stat status {};
        if (_file >= 0 && (fstat(_file, &status) != 0 || !S_ISREG(status.st_mode))) close(std::exchange(_file, -1));
    }
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;
    ~Beside() {
        if (_file >= 0) close(_file);
    }

    bool IsOpen() const { return _file >= 0; }
    int Descriptor() const { return _file; }

private:
    int _file;
};

/// What the first frame of a WAL journal holds, where SQLite would apply it: its page number and the header in it.
struct FirstFrame {
    std::uint32_t page = 0;
    Header header{};
};

/// Of the journal's first bytes; none where SQLite would read no frame from them.
std::optional<FirstFrame> FirstFrameOf(std::string_view journal) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(journal.data());
    if (journal.size() < WAL_HEADER + WAL_FRAME_HEADER) return std::nullopt;
    const std::uint32_t magic = BigEndianAt(bytes, 0);
    const std::size_t pageSize = BigEndianAt(bytes, WAL_PAGE_SIZE_AT);
    const bool isHeader = (magic == WAL_MAGIC || magic == WAL_MAGIC + 1) && BigEndianAt(bytes, 4) == WAL_VERSION &&
                          pageSize >= SMALLEST_PAGE && pageSize <= LARGEST_PAGE && (pageSize & (pageSize - 1)) == 0;
    // A frame cut short by a kill, or left over from an earlier journal with other salts, fails its sums or its salts,
    // and SQLite reads none from there on.
    if (!isHeader || journal.size() < WAL_HEADER + WAL_FRAME_HEADER + pageSize) return std::nullopt;
    const bool isBigEndian = (magic & 1) != 0;
    const Sums header = SumsOver(isBigEndian, bytes, WAL_CHECKSUM_AT, {});
    const unsigned char* const frameHeader = bytes + WAL_HEADER;
    const Sums frameSums =
        SumsOver(isBigEndian, frameHeader + WAL_FRAME_HEADER, pageSize, SumsOver(isBigEndian, frameHeader, 8, header));
    if (!AreSumsAt(bytes, WAL_CHECKSUM_AT, header) ||
        !std::equal(bytes + WAL_SALTS_AT, bytes + WAL_CHECKSUM_AT, frameHeader + 8) ||
        !AreSumsAt(frameHeader, 16, frameSums)) {
        return std::nullopt;
    }
    FirstFrame frame{.page = BigEndianAt(bytes, WAL_HEADER)};
    std::copy_n(bytes + WAL_HEADER + WAL_FRAME_HEADER, HEADER, frame.header.begin());
    return frame;
}

/// Whether the journal is one frame, of the file's first page with nothing changed but the tokens in its header: so
/// that to apply it changes nothing else, whichever file it came from.
bool IsTokenRecordOf(std::string_view file, std::string_view journal) {
    const std::size_t pageSize = BigEndianAt(reinterpret_cast<const unsigned char*>(journal.data()), WAL_PAGE_SIZE_AT);
    if (journal.size() != WAL_HEADER + WAL_FRAME_HEADER + pageSize || file.size() < pageSize) return false;
    const std::string_view page = journal.substr(WAL_HEADER + WAL_FRAME_HEADER);
    const auto isToken = [](std::size_t at) {
        return (at >= USER_VERSION_AT && at < USER_VERSION_AT + 4) ||
               (at >= APPLICATION_ID_AT && at < APPLICATION_ID_AT + 4);
    };
    for (std::size_t at = 0; at < pageSize; ++at) {
        if (page[at] != file[at] && !isToken(at)) return false;
    }
    return true;
}

}  // namespace

Store::File::JournalIs Store::File::WhoseJournal() const {
    const Beside journal(JournalPath());
    if (!journal.IsOpen()) return JournalIs::EMPTY;
    // As far as its first frame, and a byte beyond, which tells whether it holds more.
    std::string start(WAL_HEADER + WAL_FRAME_HEADER + LARGEST_PAGE + 1, '\0');
    const ssize_t read = pread(journal.Descriptor(), start.data(), start.size(), 0);
    start.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return WhoseJournalIn(ContentOf(_fileLock), start, FileIdOf(JournalPath()));
}

Store::File::JournalIs Store::File::WhoseJournalIn(std::string_view file, std::string_view journal,
                                                   const std::optional<FileId>& journalId) {
    const std::optional<FirstFrame> frame = FirstFrameOf(journal);
    // SQLite reads nothing from it, and will write over it.
    if (!frame) return JournalIs::EMPTY;
    const bool isBegunByTokens = frame->page == 1 && IsTokened(frame->header);

    Header header{};
    if (file.size() >= HEADER) std::copy_n(file.begin(), HEADER, header.begin());
    // The game writes the first page of a file itself before anything goes into a journal.
    if (!IsSqlite(header)) return JournalIs::FOREIGN;
    if (IsTokened(header)) {
        const auto tokens = [](const Header& of) {
            return std::pair(BigEndianAt(of.data(), APPLICATION_ID_AT), BigEndianAt(of.data(), USER_VERSION_AT));
        };
        // It continues the file's token; or a kill cut its fold into the file short once the file's first page was
        // written, and then to apply it again changes nothing.
        const bool isContinued = isBegunByTokens && tokens(frame->header).first == tokens(header).second;
        const bool isOwn = isContinued || (isBegunByTokens && tokens(frame->header) == tokens(header));
        if (!isOwn) return JournalIs::FOREIGN;
        // Before its fold began, the file was still as the store left it when it began the journal.
        const std::uint32_t token = tokens(header).second;
        const bool isWritten = isContinued && (token & TOKEN_MARK_MASK) == CONTENT_MARK &&
                               ContentToken(file, tokens(header).first) != token;
        return isWritten ? JournalIs::STRANDED : JournalIs::BEGUN;
    }
    // A file of an earlier version, whose journals were begun without tokens: but for the game's first record of tokens
    // in it, which a kill cut off before it was folded in.
    if (isBegunByTokens) return IsTokenRecordOf(file, journal) ? JournalIs::EARLIER : JournalIs::FOREIGN;
    if (BigEndianAt(header.data(), APPLICATION_ID_AT) != LEGACY_APPLICATION_ID) return JournalIs::EARLIER;
    const bool isNamed = journalId && LegacyMarkOf(*journalId) == BigEndianAt(header.data(), USER_VERSION_AT);
    return isNamed ? JournalIs::EARLIER : JournalIs::FOREIGN;
}

bool Store::File::IsRollbackForeign() const {
    const Beside journal(RollbackPath());
    if (!journal.IsOpen()) return false;
    struct stat status {};
    // Nothing to apply, and nothing lost where SQLite removes it.
    if (fstat(journal.Descriptor(), &status) != 0 || status.st_size == 0) return false;
    std::array<unsigned char, ROLLBACK_HEADER> head{};
    const bool isJournal = ReadAt(journal.Descriptor(), head.data(), head.size(), 0) &&
                           std::memcmp(head.data(), ROLLBACK_MAGIC.data(), ROLLBACK_MAGIC.size()) == 0;
    Header header{};
    const bool hasHeader = _fileLock >= 0 && ReadAt(_fileLock, header.data(), header.size(), 0) && IsSqlite(header);
    // SQLite applies none that it cannot read, and only the game's own switch of a new file to WAL leaves one beside
    // a file that holds no whole header.
    if (!isJournal) return hasHeader;
    if (BigEndianAt(head.data(), ROLLBACK_SIZE_AT) == 0) {
        // Such a switch, cut short: it brings back an empty file from what holds no more than the page it wrote.
        struct stat file {};
        return fstat(_fileLock, &file) != 0 || file.st_size > BigEndianAt(head.data(), ROLLBACK_PAGE_SIZE_AT) ||
               (hasHeader && IsTokened(header));
    }
    if (!hasHeader) return true;

    // Otherwise its first record is the file's first page as it was before the transaction, which a transaction
    // changes only by one in its counter.
    const std::uint32_t sector = BigEndianAt(head.data(), ROLLBACK_SECTOR_AT);
    std::array<unsigned char, 4> page{};
    Header before{};
    if (!ReadAt(journal.Descriptor(), page.data(), page.size(), sector) || BigEndianAt(page.data(), 0) != 1 ||
        !ReadAt(journal.Descriptor(), before.data(), before.size(), sector + page.size()) || !IsSqlite(before)) {
        return true;
    }
    const auto same = [&](std::size_t at, std::size_t size) {
        return std::equal(before.begin() + at, before.begin() + at + size, header.begin() + at);
    };
    const std::uint32_t counter = BigEndianAt(header.data(), CHANGE_COUNTER_AT);
    const std::uint32_t counterBefore = BigEndianAt(before.data(), CHANGE_COUNTER_AT);
    return !same(PAGE_SIZE_AT, 2) || !same(USER_VERSION_AT, 4) || !same(APPLICATION_ID_AT, 4) ||
           (counter != counterBefore && counter != counterBefore + 1);
}

std::optional<fs::path> Store::File::InTheWay() const {
    for (const fs::path& beside : {JournalPath(), RollbackPath()}) {
        struct stat status {};
        if (lstat(beside.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return beside;
    }
    return std::nullopt;
}

void Store::File::Fold() {
    const int folded =
        sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // The game's own writes, whole or not, are no change from elsewhere.
    _asLeft = HowItIs();
    if (folded != SQLITE_OK) throw DatabaseError(_database.get());
}

void Store::File::RecordTokens(std::uint32_t continued, std::uint32_t token) {
    const std::string sql = fmt::format("BEGIN; PRAGMA application_id = {}; PRAGMA user_version = {}; COMMIT",
                                        static_cast<std::int32_t>(continued), static_cast<std::int32_t>(token));
    Execute(_database.get(), sql.c_str());
}

std::uint32_t Store::File::TokenNow() const {
    Header header{};
    if (!ReadAt(_fileLock, header.data(), header.size(), 0)) throw DatabaseError(SQLITE_IOERR, "cannot read it");
    return IsTokened(header) ? BigEndianAt(header.data(), USER_VERSION_AT) : 0;
}

bool Store::File::HoldsWhatItsTokenHashes() const {
    const std::string file = ContentOf(_fileLock);
    Header header{};
    if (file.size() < HEADER) return false;
    std::copy_n(file.begin(), HEADER, header.begin());
    const std::uint32_t token = BigEndianAt(header.data(), USER_VERSION_AT);
    return IsTokened(header) && (token & TOKEN_MARK_MASK) == CONTENT_MARK &&
           ContentToken(file, BigEndianAt(header.data(), APPLICATION_ID_AT)) == token;
}

void Store::File::Retoken() {
    // A file of an earlier version, or a new one, takes its first tokens so.
    const std::uint32_t token = TokenNow();
    const std::uint32_t continued = token != 0 ? token : FreshToken();
    RecordTokens(continued, ContentToken(ContentOf(_fileLock), continued));
    Fold();
}

bool Store::File::BeginJournal() {
    if (_isBegun) return false;
    // What the journal holds goes into the file first, so that the next one opens with the record of it.
    Fold();
    Retoken();
    RecordTokens(TokenNow(), FreshToken());
    LeftJournal();
    _isBegun = true;
    return true;
}

std::uint32_t Store::File::LegacyMarkOf(const FileId& journal) {
    Fnv1a hash;
    for (const std::uint64_t part :
         {std::uint64_t{journal.device}, std::uint64_t{journal.inode}, static_cast<std::uint64_t>(journal.born)}) {
        hash.Add(part, 8);
    }
    return hash.Hash();
}

}  // namespace tindrel
