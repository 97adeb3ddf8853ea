// The four figures of a batch: how often the money lasted, and three ending balances.
import { Tile, Tiles } from '../../app/widgets';
import type { SimulationResult } from '../../engine/monte-carlo';
import { simulationTiles } from './simulations-text';

/** Success rate, then the disappointing, typical and shining endings. */
export function SimulationTiles({ result, horizonAge }: { result: SimulationResult; horizonAge: number }) {
  return (
    <div class="sim-tiles">
      <Tiles min={200}>
        {simulationTiles(result, horizonAge).map((tile) => (
          <Tile key={tile.caption} caption={tile.caption} value={tile.value} sub={tile.sub} tone={tile.tone} />
        ))}
      </Tiles>
    </div>
  );
}
