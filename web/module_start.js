// Appended after the module's script, outside it: the calculations start compiling as soon as the
// page's head has them, off the main thread, while the browser reads and lays out the rest of the
// page; the page's script takes up the promise. Not on a page that is moving on to the reader's
// language. A failure waits for the page's script at the end of the body, which reports it; until
// then it is marked as handled, or the browser would log it as a rejection nobody handled.
var velnorLoading =
  typeof WebAssembly === 'object' && !document.documentElement.dataset.movedOn
    ? VelnorModule()
    : null;
if (velnorLoading) {
  velnorLoading.catch(() => {});
}
