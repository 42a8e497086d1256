// What the hosting site tells the client, under the names of the client's settings (its README
// lists them); any that is left out keeps the client's default. These values reach the stand-in
// server on this machine; a site serves its own copy of this file.
window.nimboSettings = {
    game_test_host: '127.0.0.1',
    game_port: 2052,
    api_test_host: '127.0.0.1',
    api_port: 2095,
    // The site that serves this page also serves the assets, the rules pages and the guide.
    asset_host: window.location.host || '127.0.0.1:2095',
    site: window.location.origin,
    guide_site: window.location.origin,
};
