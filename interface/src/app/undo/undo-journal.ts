// The changes the user can take back while the program is open. Each destructive action leaves
// one unit here: a label saying what it did and the function that puts back exactly what was
// there before. Nothing is written to disk: a journal of record images lives as long as the
// window, which is what "Undo" after a slip needs, and it cannot drift from the database the way
// a stored history could after an import or a restore.

/** One action that can be taken back. */
export interface UndoUnit {
  /** What the action did, as the status line says it: Deleted "Coffee". */
  readonly label: string;
  /** Puts back what the action changed; the snapshot at once, the Store as the action wrote it. */
  undo(): Promise<void>;
}

/** The most units kept; the oldest is forgotten first. */
export const UNDO_LIMIT = 25;

/** The last destructive actions, newest last. */
export class UndoJournal {
  private units: UndoUnit[] = [];

  /** `onChange` runs after every change of the journal, so the offer on screen follows it. */
  constructor(private readonly onChange: () => void = () => {}) {}

  /** Keeps an action's undo; null (the action changed nothing) keeps nothing. */
  record(unit: UndoUnit | null): void {
    if (unit === null) return;
    this.units.push(unit);
    if (this.units.length > UNDO_LIMIT) this.units.shift();
    this.onChange();
  }

  /** The unit Undo would take back, or null. */
  latest(): UndoUnit | null {
    return this.units.at(-1) ?? null;
  }

  /** Removes and returns the newest unit. */
  take(): UndoUnit | null {
    const unit = this.units.pop() ?? null;
    if (unit) this.onChange();
    return unit;
  }

  /** Forgets every unit: after an import, a rollback or a restore, what they would put back may no longer fit. */
  clear(): void {
    if (this.units.length === 0) return;
    this.units = [];
    this.onChange();
  }
}
