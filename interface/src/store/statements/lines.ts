// Cutting a statement's text into numbered lines, shared by the line-based formats.

/** One line of the file with its 1-based number as it stands in the file. */
export interface NumberedLine {
  number: number;
  text: string;
}

/** Every line of the text, cut at line feeds with a carriage return before them dropped. */
export function numberedLines(text: string): NumberedLine[] {
  return text.split('\n').map((line, index) => ({
    number: index + 1,
    text: line.endsWith('\r') ? line.slice(0, -1) : line,
  }));
}
