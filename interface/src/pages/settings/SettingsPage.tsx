// The last tab: profile, assumptions, currency and rates, theme, the whole-state operations,
// the version and the disclaimer.
import type { SettingsApp } from './settings-app';
import { PRODUCT_NAME, PUBLISHER_NAME } from '../../constants';
import { AboutCard } from './AboutCard';
import { AppearanceCard } from './AppearanceCard';
import { DataCard } from './DataCard';
import { ExchangeRatesCard } from './ExchangeRatesCard';
import { MarketCard } from './MarketCard';
import { ProfileCard } from './ProfileCard';

/** The Settings page. */
export function SettingsPage({ app }: { app: SettingsApp }) {
  return (
    <section>
      <ProfileCard app={app} />
      <MarketCard app={app} />
      <ExchangeRatesCard app={app} />
      <AppearanceCard />
      <DataCard app={app} />
      <AboutCard />
      <section class="card small muted">
        {PRODUCT_NAME} is an educational planning tool provided by {PUBLISHER_NAME}. It makes projections from the
        numbers you enter — it does not provide financial, investment, tax, or legal advice, and no projection is a
        guarantee. For decisions, talk to a licensed professional.
      </section>
    </section>
  );
}
