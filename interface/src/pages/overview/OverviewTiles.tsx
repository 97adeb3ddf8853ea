// The six figure tiles; three of them lead to the tab behind the figure.
import { Tile, Tiles } from '../../app/widgets';
import type { TabId } from '../../app/tabs';
import { formatHomeMoney } from '../../engine/money-format';
import type { OverviewApp } from './overview-app';
import type { OverviewFigures } from './overview-figures';
import { gapText, readinessText, registerAccountsText, stockGainText } from './overview-text';

/** Net worth, readiness, gap, and the three holdings that open their tabs. */
export function OverviewTiles(props: {
  app: Pick<OverviewApp, 'data'>;
  figures: OverviewFigures;
  navigate: (tab: TabId) => void;
}) {
  const { figures, navigate } = props;
  const { profile, assumptions } = props.app.data.doc;
  const readiness = readinessText(figures.spendingSet, figures.success, assumptions.horizonAge, figures.planYears);
  const gap = gapText(figures.spendingSet, figures.gap, profile.retirementAge);
  return (
    <Tiles>
      <Tile caption="Net worth" value={formatHomeMoney(figures.netWorth)} sub="everything, today" />
      <Tile caption="Readiness" value={readiness.value} sub={readiness.sub} tone={readiness.tone} />
      <Tile caption="Your gap" value={gap.value} sub={gap.sub} tone={gap.tone} />
      <Tile
        caption="Retirement savings"
        value={formatHomeMoney(figures.retirementSavings)}
        sub={`retiring ${figures.retirementYear} · age ${profile.retirementAge}`}
        onOpen={() => navigate('retirement')}
        openLabel="open the Retirement tab"
      />
      <Tile
        caption="Bank accounts"
        value={formatHomeMoney(figures.bankTotal)}
        sub={registerAccountsText(props.app.data.bankAccounts.length)}
        onOpen={() => navigate('banking')}
        openLabel="open the Banking tab"
      />
      <Tile
        caption="Stocks"
        value={formatHomeMoney(figures.stockValue)}
        sub={stockGainText(figures.stockGain, figures.stockGainPct)}
        subTone={figures.stockGain >= 0 ? 'good' : 'bad'}
        onOpen={() => navigate('portfolio')}
        openLabel="open the Portfolio tab"
      />
    </Tiles>
  );
}
