// The shared widgets every page is built from; pages import them from here.
export { Card, type CardFold, type CardTone } from './Card';
export { Chart, type ChartAxes, type ChartBand, type ChartLine, type ChartMarker } from './Chart';
export { confirmAction, type ConfirmOptions } from './confirm-action';
export { HiddenHeader } from './HiddenHeader';
export { failureText, plainFailureText, storageFailureText } from './failure-text';
export { Note } from './Note';
export { NumberField } from './NumberField';
export {
  AGE,
  checkNumber,
  fieldText,
  homeAmountStyle,
  MONEY,
  PERCENT,
  PHASE_PERCENT,
  planToAge,
  RATE,
  RATE_OR_ZERO,
  RETURN_PERCENT,
  SIGNED_MONEY,
  wholeCount,
  withinRule,
  YEAR,
  type NumberCheck,
  type NumberRule,
} from './number-rules';
export { RemoveButton } from './RemoveButton';
export { SelectField } from './SelectField';
export { busyStatus, failedStatus, okStatus, type Status } from './status';
export { StatusLine } from './StatusLine';
export { TextField } from './TextField';
export { Tile, Tiles } from './Tile';
export type { Tone } from './tone';
