// Who the plan is for: the profile, the reason behind the age, and the optional partner.
import { BENEFITS_AGENCY_SITE } from '../../constants';
import type { SettingsApp } from './settings-app';
import { AGE, Card, MONEY, Note, NumberField, planToAge, TextField } from '../../app/widgets';
import { rmdAgeFor } from './settings-text';

function PartnerRow({ app }: { app: SettingsApp }) {
  const partner = app.data.doc.profile.partner;
  return (
    <>
      <div class="row partner-row">
        <TextField
          label="Partner's name"
          value={partner.name}
          onChange={(v) => app.patchDoc((d) => (d.profile.partner.name = v))}
        />
        <NumberField
          label="Partner's age"
          rule={AGE}
          value={partner.age}
          onChange={(v) => app.patchDoc((d) => (d.profile.partner.age = v))}
        />
        <NumberField
          label="Partner's Social Security (today's $/mo)"
          rule={MONEY}
          value={partner.ssMonthly}
          onChange={(v) => app.patchDoc((d) => (d.profile.partner.ssMonthly = v))}
        />
        <NumberField
          label="Partner's claim age (their own age)"
          rule={AGE}
          value={partner.ssClaimAge}
          onChange={(v) => app.patchDoc((d) => (d.profile.partner.ssClaimAge = v))}
        />
      </div>
      <Note>
        The estimate from your partner's own {BENEFITS_AGENCY_SITE} statement, in today's dollars — it enters the plan
        when <em>your partner</em> reaches their claim age; the app handles the age difference automatically. Partner
        support is deliberately just Social Security: their accounts and contributions go on the Retirement tab like any
        other account, named so you know whose they are.
      </Note>
    </>
  );
}

/** The "Profile" card. */
export function ProfileCard({ app }: { app: SettingsApp }) {
  const { profile, assumptions } = app.data.doc;
  const couple = profile.partner.enabled;
  const setCouple = (enabled: boolean) => app.patchDoc((d) => (d.profile.partner.enabled = enabled));
  return (
    <Card title="Profile">
      <div class="row">
        <TextField label="Your name" value={profile.name} onChange={(v) => app.patchDoc((d) => (d.profile.name = v))} />
        <NumberField label="Age" rule={AGE} value={profile.age} onChange={(v) => app.patchDoc((d) => (d.profile.age = v))} />
        <NumberField
          label="Retirement age"
          rule={AGE}
          value={profile.retirementAge}
          onChange={(v) => app.patchDoc((d) => (d.profile.retirementAge = v))}
        />
        <NumberField
          label="Current annual income (pre-tax)"
          rule={MONEY}
          value={profile.annualIncome}
          onChange={(v) => app.patchDoc((d) => (d.profile.annualIncome = v))}
        />
        <NumberField
          label="Plan to age"
          rule={planToAge(profile.age)}
          value={assumptions.horizonAge}
          onChange={(v) => app.patchDoc((d) => (d.assumptions.horizonAge = v))}
        />
      </div>
      <Note>
        Why the app asks your age: it anchors every date in the plan — when contributions stop and retirement spending
        starts, when Social Security can begin, and when the IRS requires minimum withdrawals from Traditional accounts
        (RMDs start at {rmdAgeFor(app.baseYear, profile.age)} for your birth year, per SECURE 2.0 — the app works that
        out automatically). Income here is what you earn <em>today</em> — it only sizes employer-match dollars on
        Traditional accounts; what you'll spend in retirement is set on the Plan tab. And a reminder worth repeating:
        everything you enter stays in the database on this computer. Nothing ever leaves the app.
      </Note>
      <div class="seg household" role="group" aria-label="Household">
        <button type="button" class={couple ? '' : 'on'} aria-pressed={!couple} onClick={() => setCouple(false)}>
          Single
        </button>
        <button type="button" class={couple ? 'on' : ''} aria-pressed={couple} onClick={() => setCouple(true)}>
          Couple
        </button>
      </div>
      {couple && <PartnerRow app={app} />}
    </Card>
  );
}
