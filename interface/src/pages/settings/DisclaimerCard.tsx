// What the program is and is not: the last card of the Settings page.
import { Card } from '../../app/widgets';
import { PRODUCT_NAME, PUBLISHER_NAME } from '../../constants';

/** The disclaimer card. */
export function DisclaimerCard() {
  return (
    <Card class="small muted">
      {PRODUCT_NAME} is an educational planning tool provided by {PUBLISHER_NAME}. It makes projections from the numbers
      you enter — it does not provide financial, investment, tax, or legal advice, and no projection is a guarantee.
      For decisions, talk to a licensed professional.
    </Card>
  );
}
