// The warning about the years between an early retirement and Medicare.
import { Card } from '../../app/widgets';
import type { Profile } from '../../model/plan-document';
import { healthInsuranceText } from './plan-text';

/** Drawn only for a retirement before 65. */
export function HealthInsuranceCard({ profile }: { profile: Profile }) {
  const text = healthInsuranceText(profile.retirementAge, profile.partner.enabled);
  if (!text) return null;
  return (
    <Card title="Health insurance before Medicare" tone="warn">
      <p class="small health-text">
        {text.lead}
        <strong>{text.years}</strong>
        {text.middle}
        <strong>{text.cost}</strong>
        {text.tail}
      </p>
    </Card>
  );
}
