// The Retirement tab: the accounts, the pension, Social Security, and when to claim it.
import { AccountsCard } from './AccountsCard';
import { ClaimAgeCard } from './ClaimAgeCard';
import { PensionCard } from './PensionCard';
import type { RetirementApp } from './retirement-app';
import { SocialSecurityCard } from './SocialSecurityCard';
import './retirement.css';

/** The Retirement page. */
export function RetirementPage({ app }: { app: RetirementApp }) {
  return (
    <section class="retirement">
      <AccountsCard app={app} />
      <PensionCard app={app} />
      <SocialSecurityCard app={app} />
      <ClaimAgeCard app={app} />
    </section>
  );
}
