// Walking a statement's text line by line, shared by the line-based formats. A file can hold
// millions of lines, so lines are visited in place rather than cut out into a list first.

/** One line of the file with its 1-based number as it stands in the file. */
export interface NumberedLine {
  number: number;
  text: string;
}

const NOT_WHITE = /\S/g;
const CARRIAGE_RETURN = 13;

/**
 * The character that ends the text's lines: the line feed, unless the text holds none at all but
 * does hold carriage returns, as files written the old Mac way end every line with a bare one.
 * A text with any line feed is cut at line feeds alone: a stray carriage return inside one of its
 * lines stays where it is.
 */
export function lineBreakOf(text: string): '\n' | '\r' {
  return text.includes('\n') || !text.includes('\r') ? '\n' : '\r';
}

/**
 * Visits, in order, every line of the text that holds something other than white space: cut at
 * the text's line break (a carriage return before a line feed dropped), numbered as it stands in
 * the file. Blank lines are stepped over by searching for the next visible character, not one by one.
 */
export class LineWalker implements NumberedLine {
  /** The current line's number and text, valid after `next` answered true. */
  number = 0;
  text = '';
  private start = 0;
  private readonly lineBreak: string;

  constructor(private readonly source: string) {
    this.lineBreak = lineBreakOf(source);
  }

  /** Moves to the next line that is not blank; false when there is none. */
  next(): boolean {
    const visible = this.nextVisible();
    if (visible < 0) {
      this.start = this.source.length + 1;
      return false;
    }
    // Every line break before the visible character ends a blank line (or the line before).
    let number = this.start === 0 ? 1 : this.number + 1;
    let from = this.start;
    let feed = this.source.indexOf(this.lineBreak, from);
    while (feed !== -1 && feed < visible) {
      number++;
      from = feed + 1;
      feed = this.source.indexOf(this.lineBreak, from);
    }
    const end = feed === -1 ? this.source.length : feed;
    // Cut once: a file of a million CRLF lines would otherwise cut each line twice. (Where bare
    // carriage returns end the lines, the character before a line's end is never one.)
    const textEnd = end > from && this.source.charCodeAt(end - 1) === CARRIAGE_RETURN ? end - 1 : end;
    this.number = number;
    this.text = this.source.slice(from, textEnd);
    this.start = end + 1;
    return true;
  }

  /** Where the next character other than white space stands, or -1. */
  private nextVisible(): number {
    if (this.start >= this.source.length) return -1;
    // Most lines begin with a printable ASCII character: no search needed then.
    const code = this.source.charCodeAt(this.start);
    if (code > 32 && code < 127) return this.start;
    NOT_WHITE.lastIndex = this.start;
    return NOT_WHITE.exec(this.source)?.index ?? -1;
  }
}
