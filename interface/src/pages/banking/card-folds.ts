// Which Banking cards the user folded, remembered on this device (the web view's local storage)
// so the register stays within reach at the next visit.
import { useState } from 'preact/hooks';
import type { CardFold } from '../../app/widgets';

export const FOLDED_CARDS_KEY = 'tallowmere_folded_cards';

/** The folded card names in the stored text; anything unreadable folds nothing. */
export function readFolded(text: string | null): Set<string> {
  try {
    const value: unknown = JSON.parse(text ?? '[]');
    return new Set(Array.isArray(value) ? value.filter((name): name is string => typeof name === 'string') : []);
  } catch {
    return new Set();
  }
}

function storedFolded(): Set<string> {
  try {
    return readFolded(localStorage.getItem(FOLDED_CARDS_KEY));
  } catch {
    return new Set(); // storage refused: nothing is remembered
  }
}

/** The fold of one named card: open until the user folds it, then as the user left it. */
export function useCardFold(name: string): CardFold {
  const [folded, setFolded] = useState(() => storedFolded().has(name));
  return {
    folded,
    onToggle() {
      const names = storedFolded();
      if (folded) names.delete(name);
      else names.add(name);
      try {
        localStorage.setItem(FOLDED_CARDS_KEY, JSON.stringify([...names].sort()));
      } catch {
        // Not remembered; the card still folds for this visit.
      }
      setFolded(!folded);
    },
  };
}
