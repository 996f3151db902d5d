/*
 * Writes a game as algebraic or coordinate text and reads algebraic text back into moves. Both
 * algebraic directions replay the game on a separate board, because a move's text depends on the
 * position: the legal moves there decide which piece is meant, whether origin letters are needed
 * and whether a king move is castling. Reading splits the text into tokens, cleans each one,
 * matches it against the legal moves and plays it before the next is looked at. The board the
 * notation was made for mainly supplies square names and is not moved.
 */
#include "games/chess/cgNotation.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <optional>

#include "games/chess/cgBoard.h"
#include "platform/log/Log.h"

namespace tessel {

namespace {

// The sign of a piece code is its colour, positive for White; dropping it lets both sides share
// the kind numbers 1 (pawn) to 6 (king).
int8_t kindOf(int8_t code) {
    return static_cast<int8_t>(code < 0 ? -code : code);
}

// isspace is undefined for negative values, which a plain char can hold for bytes of non-ASCII
// text, hence the cast.
bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The generator's own record for the move the record names, so that castling and en-passant kinds
// come from the rules; the record itself when it names no legal move.
cgSimpleMove normalised(const std::vector<cgSimpleMove>& legalMoves, const cgSimpleMove& record) {
    for (const cgSimpleMove& legal : legalMoves) {
        if (legal.sameSquares(record)) {
            return legal;
        }
    }
    return record;
}

enum class Castling { None, Short, Long };

// `text` ends in the target square for an ordinary move. When `castling` is set, playToken goes by
// that alone.
struct MoveToken {
    std::string text;  // marks removed
    Castling castling = Castling::None;
};

bool isResult(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// Cleans one token of pasted text: drops a move-number prefix ("12." or "12..."), check, mate and
// annotation marks, a promotion suffix ("=Q" or a bare trailing piece letter) and "e.p.". Answers
// none for tokens that are no move (move numbers, annotations).
std::optional<MoveToken> cleanToken(std::string token) {
    size_t digits = 0;
    while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits])))
        ++digits;
    // "12.e4" and "12...e4" both become "e4", and a lone "12." becomes empty and is dropped below.
    // Castling written "0-0" also starts with a digit but has no dot after it, so it stays whole.
    if (digits > 0 && digits < token.size() && token[digits] == '.') {
        size_t dots = digits;
        while (dots < token.size() && token[dots] == '.')
            ++dots;
        token.erase(0, dots);
    }
    // Must come before the test for dots, which would throw away "exd6e.p." as a whole. Standing
    // alone, "e.p." becomes empty and is skipped.
    if (token.size() >= 4 && token.compare(token.size() - 4, 4, "e.p.") == 0) {
        token.erase(token.size() - 4);
    }
    // "$" starts a numeric annotation of the PGN format.
    if (token.empty() || token.find('.') != std::string::npos || token[0] == '$') {
        return std::nullopt;
    }
    std::string clean;
    for (size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        if (c == '+' || c == '#' || c == '!' || c == '?') {
            continue;
        }
        // Skips two characters, so "e8=Q+" is reduced to "e8".
        if (c == '=') {
            ++i;  // the promotion piece: promotion is always to a queen
            continue;
        }
        clean += c;
    }
    MoveToken result;
    if (clean == "O-O" || clean == "0-0") {
        result.castling = Castling::Short;
    } else if (clean == "O-O-O" || clean == "0-0-0") {
        result.castling = Castling::Long;
    } else if (clean.size() >= 3 && std::string_view("QRBN").find(clean.back()) != std::string_view::npos &&
               std::isdigit(static_cast<unsigned char>(clean[clean.size() - 2]))) {
        // "e8Q" becomes "e8". The rank digit before the letter shows that a complete target square
        // precedes it.
        clean.pop_back();
    }
    result.text = clean;
    return result;
}

// Case matters: "B" is a bishop, while "b" is a file and falls to the default, as pawn moves start
// with their file letter.
int8_t kindFromLetter(char c) {
    switch (c) {
        case 'R':
            return 2;
        case 'N':
            return 3;
        case 'B':
            return 4;
        case 'Q':
            return 5;
        case 'K':
            return 6;
        default:
            return 1;
    }
}

// Skipped means the token fits several pieces and no hint settles which; the position stays as it
// was and reading goes on. Unplayable ends the reading.
enum class TokenResult { Played, Skipped, Unplayable };

// Plays the one legal move that the token describes. Candidates are the legal moves of the right
// piece kind that end on the token's target; origin hints are consulted only when several remain.
// `replay` holds the position and is changed only on Played, while `names` just translates between
// squares and their names.
TokenResult playToken(const MoveToken& token, cgBoard& replay, const cgBoard& names,
                      std::vector<cgSimpleMove>& out) {
    const bool white = replay.whiteTurnToMove();
    std::vector<cgSimpleMove> legal = replay.findStrictLegalMoves(white);
    std::optional<cgSimpleMove> castling;
    std::vector<cgSimpleMove> candidates;
    const std::string& t = token.text;
    const bool pawn = kindFromLetter(t.empty() ? ' ' : t[0]) == 1;
    // The target is always in the last two characters: "d7" in "Nbd7", "d5" in "exd5".
    const uint8_t target = t.size() >= 2 ? names.IndexFromCellName(std::string_view(t).substr(t.size() - 2))
                                         : names.illegalCellIndex;
    for (const cgSimpleMove& m : legal) {
        if (m.isCastling()) {
            // 62 and 6 are g1 and g8, 58 and 2 are c1 and c8: the squares where a castling king
            // lands.
            const bool shortSide = m.to == 62 || m.to == 6;
            const bool longSide = m.to == 58 || m.to == 2;
            if ((token.castling == Castling::Short && shortSide) ||
                (token.castling == Castling::Long && longSide)) {
                castling = m;
                break;
            }
        }
        // Castling moves reach this test too, so "Kg1" with the king on e1 is accepted as short
        // castling when that is legal.
        if (token.castling == Castling::None && m.to == target &&
            kindOf(replay.squares[m.from]) == kindFromLetter(t[0])) {
            candidates.push_back(m);
        }
    }
    std::optional<cgSimpleMove> chosen;
    if (token.castling != Castling::None) {
        chosen = castling;
    } else if (candidates.size() == 1) {
        chosen = candidates.front();
    } else if (candidates.size() > 1) {
        // A pawn's hint is its first character, the "e" of "exd5"; a piece's hint follows its
        // letter, the "b" of "Nbd7" or the "1" of "R1e2". It may match the file or the rank of the
        // origin.
        const char hint = pawn ? t[0] : (t.size() > 1 ? t[1] : ' ');
        std::vector<cgSimpleMove> matching;
        for (const cgSimpleMove& m : candidates) {
            if (names.SquareNames[m.from].find(hint) != std::string::npos)
                matching.push_back(m);
        }
        if (matching.size() == 1) {
            chosen = matching.front();
        } else {
            // One character was not enough, so a whole origin square is tried: with queens on h4,
            // h1 and e4, "Qh4e1" matches two of them by "h" but one by "h4".
            const std::string fullHint = t.size() > 2 ? t.substr(1, 2) : std::string();
            for (const cgSimpleMove& m : candidates) {
                if (!fullHint.empty() && names.SquareNames[m.from].find(fullHint) != std::string::npos) {
                    chosen = m;
                    break;
                }
            }
            if (!chosen) {
                return TokenResult::Skipped;
            }
        }
    }
    if (!chosen) {
        return TokenResult::Unplayable;
    }
    // The next token is matched against the position and the side to move that this leaves behind.
    replay.move(*chosen);
    out.push_back(*chosen);
    return TokenResult::Played;
}

// Index just past a header "[Name "value"]" opened at `open`, or npos when it never closes. A "]"
// inside the quoted value does not close it; a backslash escapes the next character there.
size_t skipHeader(std::string_view text, size_t open) {
    bool quoted = false;
    for (size_t i = open + 1; i < text.size(); ++i) {
        // Steps over the escaped character as well, so that \" does not end the quoted value.
        if (quoted && text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            quoted = !quoted;
        } else if (text[i] == ']' && !quoted) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// Index just past a bracketed part opened at `open`, or npos when it never closes. Parentheses nest.
size_t skipBracketed(std::string_view text, size_t open) {
    const char opening = text[open];
    if (opening == '[') {
        return skipHeader(text, open);
    }
    // Only parentheses are counted: "(a (b) c)" ends at the last one, whereas "{a {b} c}" ends at
    // the first closing brace.
    const char closing = opening == '{' ? '}' : opening == '[' ? ']' : ')';
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == opening) {
            ++depth;
        } else if (text[i] == closing && (opening == '(' ? --depth == 0 : true)) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

}  // namespace

// The moves are copied, so moves played on the board afterwards do not show up here; the board
// itself is only pointed to.
cgNotation::cgNotation(const cgBoard& owner) : moves(owner.moves), board(&owner) {}

// Nothing is checked here; an unplayable record comes to light when the algebraic text is written.
void cgNotation::AddMove(const cgSimpleMove& m) {
    moves.push_back(m);
}

void cgNotation::AddMove(std::string_view text, NotationType type) {
    if (type != NotationType::Coordinate || text == "0-0" || text == "0-0-0") {
        return;
    }
    // In "e2-e4" the squares sit at positions 0 and 3, and the character between them is not
    // looked at. The length tests come first because substr throws when its start lies past the
    // end.
    const uint8_t from =
        text.size() >= 2 ? board->IndexFromCellName(text.substr(0, 2)) : board->illegalCellIndex;
    const uint8_t to =
        text.size() >= 5 ? board->IndexFromCellName(text.substr(3, 2)) : board->illegalCellIndex;
    if (from == board->illegalCellIndex || to == board->illegalCellIndex) {
        platform::Log::Warning("Ignored coordinate move \"" + std::string(text) + "\": it names no squares");
        return;
    }
    // The record is a plain move even for "e1-g1"; the algebraic writer finds out from the legal
    // moves that it is castling.
    moves.emplace_back(from, to, 0);
}

std::string cgNotation::_pgnHeaders() {
    char date[64] = {0};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills a local struct, where localtime would use a buffer shared by the whole process.
    localtime_r(&now, &local);
    std::strftime(date, sizeof(date), "%Y.%m.%d %H:%M:%S", &local);
    const std::pair<const char*, std::string> headers[] = {
        {" [Event ", "Pawnly"},       {" [Site ", "Undefined site"}, {" [Date ", date},
        {" [White ", "Chessplayer1"}, {" [Black ", "Chessplayer2"},  {" [Result ", "1/2-1/2"}};
    std::string text;
    // Each header starts with a space and ends with a line break; the date is the one value that
    // changes between calls.
    for (const auto& [opening, value] : headers) {
        text += std::string(opening) + "\"" + value + "\"]\n";
    }
    return text;
}

std::string cgNotation::_coordinateMoves() const {
    std::string text;
    for (const cgSimpleMove& m : moves) {
        // Records with a square off the board are left out and the rest still written, since this
        // form needs no replay. Castling appears as the king's move, "e1-g1".
        if (!board->isSquare(m.from) || !board->isSquare(m.to)) {
            continue;
        }
        text += board->SquareNames[m.from] + "-" + board->SquareNames[m.to] + " ";
    }
    return text;
}

std::string cgNotation::_algebraicMoves() const {
    // Works on a duplicate, because going back to the start and replaying would otherwise change
    // the owner's game.
    cgBoard scratch = board->duplicate();
    scratch.revertToStart();
    std::string text;
    for (const cgSimpleMove& record : moves) {
        // Later moves make sense only after this one, so the text ends here and keeps what was
        // written so far.
        if (!appendAlgebraicMove(scratch, record, text)) {
            break;
        }
    }
    return text;
}

bool cgNotation::appendAlgebraicMove(cgBoard& scratch, const cgSimpleMove& record, std::string& text) {
    // Both squares are tested before `from` is used as an index into the board.
    if (!scratch.isSquare(record.from) || !scratch.isSquare(record.to) || scratch.squares[record.from] == 0) {
        platform::Log::Warning("Notation stops at a move that cannot be played: " +
                               scratch.moveToString(record));
        return false;
    }
    const auto& names = scratch.SquareNames;
    // An even count of played moves means White is next: 0 gives "1. ", 2 gives "2. ", and 1 gives
    // no number.
    if (scratch.moves.size() % 2 == 0) {
        text += std::to_string(scratch.moves.size() / 2 + 1) + ". ";
    }
    const bool white = scratch.squares[record.from] > 0;
    const std::vector<cgSimpleMove> legal = scratch.findStrictLegalMoves(white);
    // A record made from coordinate text lacks its castling kind, and without this step "e1-g1"
    // would come out as "Kg1".
    cgSimpleMove m = normalised(legal, record);
    const int8_t k = kindOf(scratch.squares[m.from]);
    // Other pieces of the same kind that could reach the same square. They have to be gathered,
    // like the kind itself, before the move changes the position.
    std::vector<uint8_t> rivals;
    for (const cgSimpleMove& other : legal) {
        if (other.to == m.to && other.from != m.from && kindOf(scratch.squares[other.from]) == k) {
            rivals.push_back(other.from);
        }
    }
    // Capture and promotion are read from this copy after it has been played.
    cgSimpleMove played = m;
    scratch.move(played);
    const bool capture = played.capturedType != 0;
    const std::string& origin = names[m.from];
    static constexpr const char* letters[] = {"", "", "R", "N", "B", "Q", "K"};
    if (k == 1) {
        if (capture)
            text += origin[0];
    } else if (!(k == 6 && m.isCastling())) {
        text += letters[k];
    }
    if (k != 1 && !rivals.empty()) {
        const bool sameFile =
            std::any_of(rivals.begin(), rivals.end(), [&](uint8_t r) { return names[r][0] == origin[0]; });
        const bool sameRank =
            std::any_of(rivals.begin(), rivals.end(), [&](uint8_t r) { return names[r][1] == origin[1]; });
        // Rooks on a1 and f1 both reaching d1 give "Rad1". Knights on b1 and b3 share a file, so
        // the rank is used: "N1d2". With rivals on both the file and the rank, the whole origin
        // square is written, as in "Qh4e1".
        if (sameFile) {
            text += sameRank ? origin : origin.substr(1);
        } else {
            text += origin[0];
        }
    }
    if (capture)
        text += "x";
    if (m.isCastling()) {
        text += (m.to == 58 || m.to == 2) ? "O-O-O" : "O-O";
    } else {
        text += names[m.to];
    }
    if (played.queened)
        text += "=Q";
    text += " ";
    return true;
}

// The format decides only whether headers come first; the type picks the form of the moves.
std::string cgNotation::writeFullNotation(NotationType type, FormatType format) const {
    std::string text = format == FormatType::PGN ? _pgnHeaders() : std::string();
    text += type == NotationType::Coordinate ? _coordinateMoves() : _algebraicMoves();
    return text;
}

std::string cgNotation::getLogFriendlyNotation() const {
    std::string t = writeFullNotation(NotationType::Algebraic, FormatType::None);
    // Finds each move number by its dot and puts a line break before the space in front of it. In
    // "1. e4 e5 2. Nf3" the second dot has that space two characters back; with a two-digit number
    // it is three back. The inserted character shifts the dot one place on, so the step of 3 is
    // needed to get past it.
    for (size_t i = 0; i < t.size();) {
        if (t[i] != '.') {
            ++i;
            continue;
        }
        if (i >= 1 && t[i - 1] == ' ')
            t.insert(i - 1, "\n");
        if (i >= 3 && t[i - 2] == ' ')
            t.insert(i - 2, "\n");
        if (i >= 4 && t[i - 3] == ' ')
            t.insert(i - 3, "\n");
        i += 3;
    }
    return t;
}

namespace {

// Calls `visit` with each move-like token of the text (brackets, comments and spacing skipped) until
// a result token, the end of the text or `visit` answers false. Answers false on an open bracket or
// when `visit` stopped it.
template <typename Visit>
bool forEachToken(std::string_view text, Visit&& visit) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Text saved by some editors starts with a UTF-8 byte order mark, which would otherwise stick
    // to the first token.
    size_t p = text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    while (true) {
        while (p < text.size() && isSpace(text[p]))
            ++p;
        if (p >= text.size()) {
            return true;
        }
        const char c = text[p];
        if (c == '{' || c == '[' || c == '(') {
            p = skipBracketed(text, p);
            if (p == std::string_view::npos) {
                return false;
            }
            continue;
        }
        if (c == ';') {  // a comment to the end of the line
            const size_t end = text.find('\n', p);
            p = end == std::string_view::npos ? text.size() : end;
            continue;
        }
        size_t end = p;
        // Stops at an opening bracket or semicolon as well as at spacing, so "e4{good}" gives "e4"
        // and then a comment. The first character is none of these, so every round moves forward.
        while (end < text.size() && !isSpace(text[end]) &&
               std::string_view("{[(;").find(text[end]) == std::string_view::npos) {
            ++end;
        }
        const std::string raw(text.substr(p, end - p));
        p = end;
        // Whatever follows the result, such as a second game, is not read.
        if (isResult(raw)) {
            return true;
        }
        const std::optional<MoveToken> token = cleanToken(raw);
        if (token && !visit(*token)) {
            return false;
        }
    }
}

}  // namespace

// Goes through the text twice: once to count the moves cheaply, once to play them. `moves` is
// cleared first, so a refused text leaves it empty.
bool cgNotation::Read(std::string_view text) {
    moves.clear();
    // Replaying costs every move a legality check, so text longer than any real game is refused
    // before a single move is played.
    if (text.size() > kMaxReadBytes) {
        return false;
    }
    size_t halfMoves = 0;
    // Counting stops at the first move over the limit. The answer is ignored because an unclosed
    // bracket also gives false, and the moves before such a bracket are still to be played.
    forEachToken(text, [&](const MoveToken&) { return ++halfMoves <= kMaxReadHalfMoves; });
    if (halfMoves > kMaxReadHalfMoves) {
        return false;
    }
    cgBoard replay;
    return forEachToken(text, [&](const MoveToken& token) {
        // playToken needs a two-character target square, so anything shorter that is not castling
        // ends the reading here.
        if (token.castling == Castling::None && token.text.size() < 2) {
            return false;
        }
        // A skipped token does not stop the reading; moves already appended stay in `moves`
        // whichever way it ends.
        return playToken(token, replay, *board, moves) != TokenResult::Unplayable;
    });
}

}  // namespace tessel
