// The product's word mark: the name set in bold, its "a" replaced by a chevron and a rising
// orange swoosh. Drawn in the current text colour so it works on the band and on the page.

const FONT = "'Helvetica Neue',Arial,sans-serif";

/** The logo as one scalable image labelled with the product name. */
export function WordMark({ height = 30 }: { height?: number }) {
  // The two text runs are pinned to their widths in the intended face, so that a wider
  // fallback face squeezes slightly instead of running into the mark or out of the frame.
  return (
    <svg
      role="img"
      aria-label="Tallowmere"
      viewBox="30 10 420 100"
      height={height}
      width={(height * 420) / 100}
      style={{ display: 'block' }}
    >
      <g fill="currentColor" font-family={FONT} font-size="72" font-weight="700" letter-spacing="-1">
        <text x="34" y="88" textLength="43" lengthAdjust="spacingAndGlyphs">T</text>
        <text x="122" y="88" textLength="303" lengthAdjust="spacingAndGlyphs">llowmere</text>
      </g>
      <g transform="translate(80 36.2) scale(0.7)" fill="none" stroke-linecap="round" stroke-linejoin="round">
        <path d="M 0 74 L 27 4 L 54 74" stroke="currentColor" stroke-width="12.857" />
        <path d="M 18 40 L 27 52 Q 60 4 128 8" stroke="#E07B30" stroke-width="12.143" />
      </g>
    </svg>
  );
}
