// The four figures across the top of the summary.
import { Tile } from '../../../app/widgets';
import type { SummaryTile } from './summary-text';

/** Net worth, the gap, the simulated staying power and the retirement date, in one row. */
export function SummaryTiles({ tiles }: { tiles: readonly SummaryTile[] }) {
  return (
    <div class="summary-tiles">
      {tiles.map((tile) => (
        <Tile key={tile.caption} caption={tile.caption} value={tile.value} sub={tile.sub} />
      ))}
    </div>
  );
}
