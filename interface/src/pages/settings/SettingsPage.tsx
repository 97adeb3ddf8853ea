// The last tab: profile, assumptions, currency and rates, theme, the whole-state operations,
// the launch copies, the remembered statement layouts, the version and the disclaimer.
import type { SettingsApp } from './settings-app';
import { AboutCard } from './AboutCard';
import { AppearanceCard } from './AppearanceCard';
import { DataCard } from './DataCard';
import { DisclaimerCard } from './DisclaimerCard';
import { ExchangeRatesCard } from './ExchangeRatesCard';
import { LaunchCopiesCard } from './LaunchCopiesCard';
import { MarketCard } from './MarketCard';
import { ProfileCard } from './ProfileCard';
import { RememberedLayoutsCard } from './RememberedLayoutsCard';
import './settings.css';

/** The Settings page. */
export function SettingsPage({ app }: { app: SettingsApp }) {
  return (
    <section>
      <ProfileCard app={app} />
      <MarketCard app={app} />
      <ExchangeRatesCard app={app} />
      <AppearanceCard />
      <DataCard app={app} />
      <LaunchCopiesCard app={app} />
      <RememberedLayoutsCard app={app} />
      <AboutCard />
      <DisclaimerCard />
    </section>
  );
}
