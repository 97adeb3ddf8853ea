// The screen before the pages: "Opening your plan…", or why the data could not be opened and a
// way to try again. Nothing here deletes or rewrites the data file.
import { useEffect, useState } from 'preact/hooks';
import { dataLocation, type DataLocation } from '../native/data-location';
import { openingFailureText } from './opening-failure';
import { startOver } from './start-over';
import { WordMark } from './WordMark';

function Failure({ failure }: { failure: unknown }) {
  const [place, setPlace] = useState<DataLocation | null>(null);
  useEffect(() => console.error('[tallowmere] could not open the data:', failure), [failure]);
  useEffect(() => {
    let current = true;
    void dataLocation().then((found) => current && setPlace(found));
    return () => {
      current = false;
    };
  }, []);
  const text = openingFailureText(failure, place);
  return (
    <>
      <p class="bad" role="alert">
        {text.headline}
      </p>
      {text.detail.map((line) => (
        <p key={line}>{line}</p>
      ))}
      <button type="button" class="btn" onClick={() => void startOver()}>
        Try again
      </button>
    </>
  );
}

/** The opening screen; `failure` is what stopped the start, or null while it is going on. */
export function OpeningScreen({ failure }: { failure: unknown }) {
  return (
    <div class="opening">
      <WordMark />
      {failure === null ? <p>Opening your plan…</p> : <Failure failure={failure} />}
    </div>
  );
}
