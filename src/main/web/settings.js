// What the hosting site tells the client: where its servers are. These defaults reach the
// stand-in server on this machine; a site serves its own copy of this file.
window.nimboSettings = {
    gameHost: '127.0.0.1',
    gamePort: 2052,
    apiHost: '127.0.0.1',
    apiPort: 2095,
    // Assets come from the site that serves the page.
    assetHost: window.location.host || '127.0.0.1',
    siteHome: window.location.origin + '/',
    fbAppId: '',
};
