// The three figures of the selected account: its register and cleared balances, and what is
// still uncleared.
import { Tile, Tiles } from '../../app/widgets';
import type { AccountFigures } from './banking-figures';
import { formatCents, outstandingText } from './banking-text';

/** "Register balance", "Cleared balance" and "Outstanding". */
export function BalanceTiles({ figures, currency }: { figures: AccountFigures; currency: string }) {
  return (
    <div class="balance-tiles">
      <Tiles min={200}>
        <Tile caption="Register balance" value={formatCents(figures.balanceCents, currency)} sub="including uncleared entries" />
        <Tile caption="Cleared balance" value={formatCents(figures.clearedCents, currency)} sub="should match your bank statement" />
        <Tile
          caption="Outstanding"
          value={outstandingText(figures.outstandingDebits, figures.outstandingCredits, currency)}
          sub=""
        />
      </Tiles>
    </div>
  );
}
