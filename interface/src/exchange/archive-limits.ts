// A workbook is a ZIP archive, and a few hundred kilobytes of ZIP can inflate to gigabytes. The
// archive's central directory is walked as the zip library walks it before anything is inflated:
// every entry the library will read is checked against the member it points at, and what they
// unpack to is summed. The inflater allocates each member's output from its declared size, so a
// member that lies about its size cannot grow past it.
import { UserError } from '../model/user-error';

/** The largest workbook file read; a household's workbook is a few hundred kilobytes. */
export const WORKBOOK_FILE_LIMIT = 20 * 1024 * 1024;
/** The most a workbook's members may hold once inflated, all together. */
export const WORKBOOK_INFLATED_LIMIT = 50 * 1024 * 1024;

const END_OF_DIRECTORY = 0x06054b50;
const DIRECTORY_ENTRY = 0x02014b50;
const ZIP64_END_LOCATOR = 0x07064b50;
const END_RECORD_SIZE = 22;
const MAX_COMMENT = 0xffff;
const ENTRY_HEADER_SIZE = 46;

const NOT_A_WORKBOOK = 'this is not a workbook file (its contents could not be found)';

function megabytes(bytes: number): string {
  return `${Math.round(bytes / (1024 * 1024))} MB`;
}

/** Refuses, before any inflating, a workbook too large to be a household's or built to explode. */
export function checkWorkbookArchive(bytes: ArrayBuffer): void {
  if (bytes.byteLength > WORKBOOK_FILE_LIMIT) {
    throw new UserError(
      `this workbook is ${megabytes(bytes.byteLength)}, more than the ${megabytes(WORKBOOK_FILE_LIMIT)} ` +
        'a Tallowmere workbook can be — choose the file you exported from Tallowmere',
    );
  }
  const inflated = declaredInflatedSize(new DataView(bytes));
  if (inflated > WORKBOOK_INFLATED_LIMIT) {
    throw new UserError(
      `this workbook would unpack to ${megabytes(inflated)}, more than the ${megabytes(WORKBOOK_INFLATED_LIMIT)} ` +
        'a Tallowmere workbook can hold — it was not read',
    );
  }
}

const LOCAL_HEADER = 0x04034b50;
const LOCAL_HEADER_SIZE = 30;
const STORED = 0;
const DEFLATED = 8;
const ZIP64_MARK = 0xffffffff;

const ZIP64 = 'this workbook uses a ZIP64 archive, which a Tallowmere workbook never is';
const LYING_DIRECTORY = "this workbook's table of contents does not match what it holds, so it was not read";

/** A member as the directory describes it: where its bytes lie and what unpacking it makes. */
interface Member {
  start: number;
  end: number;
  inflated: number;
}

/**
 * The sum of what the zip library will unpack, read from the directory exactly as the library
 * walks it. A directory that lies is refused: counts that disagree (the library reads the
 * entries on this disk, not the total), two entries pointing at the same bytes, or members that
 * overlap — a small file listing one packed member two thousand times would otherwise unpack it
 * two thousand times.
 */
function declaredInflatedSize(view: DataView): number {
  const end = findEndOfDirectory(view);
  const diskNumber = view.getUint16(end + 4, true);
  const directoryDisk = view.getUint16(end + 6, true);
  const entriesHere = view.getUint16(end + 8, true);
  const entries = view.getUint16(end + 10, true);
  const directoryOffset = view.getUint32(end + 16, true);
  // ZIP64 archives carry their real counts elsewhere; a household's workbook never needs one,
  // and 0xFFFF/0xFFFFFFFF here are the markers that send a reader to that other record.
  const isZip64 =
    entries === 0xffff ||
    directoryOffset === ZIP64_MARK ||
    (end >= 20 && view.getUint32(end - 20, true) === ZIP64_END_LOCATOR);
  if (isZip64) throw new UserError(ZIP64);
  if (diskNumber !== 0 || directoryDisk !== 0 || entriesHere !== entries) throw new UserError(LYING_DIRECTORY);

  const members: Member[] = [];
  let at = directoryOffset;
  for (let i = 0; i < entries; i++) {
    if (at + ENTRY_HEADER_SIZE > end || view.getUint32(at, true) !== DIRECTORY_ENTRY) throw new UserError(NOT_A_WORKBOOK);
    members.push(memberAt(view, at));
    at += ENTRY_HEADER_SIZE + view.getUint16(at + 28, true) + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
  }
  members.sort((a, b) => a.start - b.start);
  let total = 0;
  for (const [i, member] of members.entries()) {
    if (member.end > directoryOffset || (i > 0 && member.start < members[i - 1]!.end)) throw new UserError(LYING_DIRECTORY);
    total += member.inflated;
  }
  return total;
}

/** The member one directory entry points at, checked against its own local header. */
function memberAt(view: DataView, entry: number): Member {
  const method = view.getUint16(entry + 10, true);
  const packed = view.getUint32(entry + 20, true);
  const unpacked = view.getUint32(entry + 24, true);
  const start = view.getUint32(entry + 42, true);
  if (packed === ZIP64_MARK || unpacked === ZIP64_MARK || start === ZIP64_MARK) throw new UserError(ZIP64);
  if (method !== STORED && method !== DEFLATED) throw new UserError(NOT_A_WORKBOOK);
  if (start + LOCAL_HEADER_SIZE > view.byteLength || view.getUint32(start, true) !== LOCAL_HEADER) {
    throw new UserError(LYING_DIRECTORY);
  }
  const dataStart = start + LOCAL_HEADER_SIZE + view.getUint16(start + 26, true) + view.getUint16(start + 28, true);
  // A stored member is copied as it stands; a deflated one is unpacked into its declared size.
  return { start, end: dataStart + packed, inflated: method === STORED ? packed : unpacked };
}

// The end record sits in the last 22 bytes plus at most a 65,535-byte comment; it is searched
// backwards so a signature inside the comment cannot be taken for it.
function findEndOfDirectory(view: DataView): number {
  const last = view.byteLength - END_RECORD_SIZE;
  const first = Math.max(0, last - MAX_COMMENT);
  for (let at = last; at >= first; at--) {
    if (view.getUint32(at, true) === END_OF_DIRECTORY) return at;
  }
  throw new UserError(NOT_A_WORKBOOK);
}
