import { render } from 'preact';

function Opening() {
  return (
    <div class="opening">
      <div class="wordmark">Tallowmere</div>
      <p>Opening your plan…</p>
    </div>
  );
}

render(<Opening />, document.getElementById('root')!);
