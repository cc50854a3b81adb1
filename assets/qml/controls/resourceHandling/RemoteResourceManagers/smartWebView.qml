import QtQuick 2.0
import QtWebEngine 1.10

// The SMART Exchange search page, off the screen: the program hands it the page's text and
// reads the results back with a script that runs inside the page.
WebEngineView {
    id: view

    property string itemsRetrievalScript: "(function(){var titles=$('.search-result-title > a').map(function(){return $(this).text();}).get();var icons=$('.search-resource-container.asset div.images img').map(function(){return this.src;}).get();var urls=$('.search-resource-container.asset .dlLinks > a.download').map(function(){return this.href;}).get();var results=[];for(var i=0;i<titles.length;i++){results[i]={title:titles[i],icon:icons[i],url:urls[i]};}results[titles.length]={total:$('#search-counts').text()};return results;})()"

    signal resultsRetrieved(variant result)

    function loadUrl(path) {
        console.log("WV: Loading url: " + path)
        view.url = path
    }

    function loadFromSource(html, baseUrl) {
        console.log("WV: Loading html: " + baseUrl)
        view.loadHtml(html, baseUrl)
        return true
    }

    onLoadingChanged: {
        console.log("WV: Loading " + loadRequest.status + " : " + loadRequest.errorString)
        if (loadRequest.status === WebEngineView.LoadSucceededStatus)
            getSearchResults()
    }

    function getSearchResults() {
        view.runJavaScript(itemsRetrievalScript, searchResultsRetrieved)
    }

    function searchResultsRetrieved(result) {
        resultsRetrieved(result)
    }
}
