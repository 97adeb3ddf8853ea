// What a window cuts: drop-downs narrower than their longest choice, and captions (field
// captions, tile captions, table headings) whose text runs past their box. Measured in the page.

/** Descriptions of every visible drop-down and caption on the page that cuts its text. */
export async function cutTexts(page) {
  return page.evaluate(() => {
    const visible = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
    const name = (element) => (element.closest('label')?.querySelector('span')?.textContent ?? element.textContent ?? '').trim().slice(0, 40);
    const cut = [];
    for (const select of document.querySelectorAll('select')) {
      if (!visible(select)) continue;
      // A drop-down left to size itself is as wide as its longest choice; measure that beside it.
      const natural = select.cloneNode(true);
      natural.style.cssText = 'position:absolute;visibility:hidden;width:auto;min-width:0;max-width:none';
      select.parentElement.append(natural);
      const needed = natural.getBoundingClientRect().width;
      natural.remove();
      const has = select.getBoundingClientRect().width;
      if (has + 0.5 < needed) cut.push(`select "${name(select)}": ${Math.round(has)} of ${Math.round(needed)} px`);
    }
    for (const caption of document.querySelectorAll('label.field > span:not(.sr-only), .field > label > span, .tile .cap, th, .tabs button')) {
      if (!visible(caption)) continue;
      if (caption.scrollWidth > caption.clientWidth + 1) cut.push(`caption "${name(caption)}": ${caption.clientWidth} of ${caption.scrollWidth} px`);
    }
    return cut;
  });
}
