// The Portfolio tab: stock lots with manual prices, and recording a sale.
import type { PortfolioApp } from './portfolio-app';
import { HoldingsCard } from './HoldingsCard';
import './portfolio.css';

/** The Portfolio page. */
export function PortfolioPage({ app }: { app: PortfolioApp }) {
  return (
    <section class="portfolio">
      <HoldingsCard app={app} />
    </section>
  );
}
