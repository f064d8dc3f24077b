// Appended to the module's script: the WebAssembly inside it is base64, and the page's start waits
// for it to be decoded. The browser's own decoder takes a fraction of a millisecond where the
// script's loop takes several; this declaration, the later one, stands in for the module's own.
function intArrayFromBase64(s) {
  if (typeof Uint8Array.fromBase64 === 'function') {
    return Uint8Array.fromBase64(s);
  }
  const decoded = atob(s);
  const bytes = new Uint8Array(decoded.length);
  for (let i = 0; i < decoded.length; ++i) {
    bytes[i] = decoded.charCodeAt(i);
  }
  return bytes;
}
