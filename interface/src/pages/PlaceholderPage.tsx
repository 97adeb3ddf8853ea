// Stands in for a page that is not part of this build yet.

/** A quiet card naming the page. */
export function PlaceholderPage({ title }: { title: string }) {
  return (
    <section>
      <h1 class="page-head">{title}</h1>
      <div class="card placeholder muted">This page is on its way.</div>
    </section>
  );
}
