import QtQuick 2.0
import QtWebEngine 1.10

// The ClassFlow web site's teacher sign-in, driven by script: the form is filled in and sent,
// and the page reports whether the site let the teacher in. It can also read a search page.
WebEngineView {
    id: view

    property string mode: "login"
    property string loginUrl: ""
    property string jsCheckForLogin: "$('button.auth-button.teach').attr('data-bind')"
    property string jsCheckForFailedLogin: "$('p.error-message').is(':visible')"
    property string jsCheckForSearch: "$('div.cf-searchfield')"
    property string jsGetSearchResults: "(function(){var items=$('div.product-grid-item').map(function(){var link=$(this).find('a.grid-item-title');var href=link.attr('href')||'';return {title:link.text(),thumbnail:$(this).find('div.thumb img').attr('src'),itemId:href.substring(href.lastIndexOf('=')+1)};}).get();return [$('div.empty-state').length,items];})()"
    property string username: ""
    property string password: ""
    property string currentQuery: ""

    signal resultsRetrieved(variant result)
    signal loginSuccessful()
    signal loginFailed()

    function login(user, secret) {
        username = user
        password = secret
        mode = "login"
        loadUrl(loginUrl)
    }

    function search(path) {
        mode = "init-search"
        currentQuery = path
        // A new address that differs only in its fragment would not load again.
        loadUrl("http://127.0.0.1/")
    }

    function loadUrl(path) {
        console.log("WV: Loading url: " + path)
        view.url = path
    }

    function loadFromSource(html, baseUrl) {
        console.log("WV: Loading html: " + baseUrl)
        view.loadHtml(html, baseUrl)
        return true
    }

    function setTimeout(func, timeout) {
        var timer = Qt.createQmlObject("import QtQuick 2.0; Timer { repeat: false }", view)
        timer.interval = timeout
        timer.triggered.connect(function() {
            func()
            timer.destroy()
        })
        timer.start()
    }

    // Both values are quoted as script strings, so nothing in them can change the script.
    function loginJSString(login, secret) {
        return "$(\"input[name='account']\").val(" + JSON.stringify(login) + ").trigger('change');"
                + "$(\"input[name='password']\").val(" + JSON.stringify(secret) + ").trigger('change');"
                + "$('button.auth-button.teach').click();"
    }

    onLoadingChanged: {
        console.log("WV: Loading " + loadRequest.status + " : " + loadRequest.errorString)
        if (loadRequest.status !== WebEngineView.LoadSucceededStatus)
            return
        console.log("Mode: " + mode)
        if (mode === "logging") {
            mode = "logged"
        } else if (mode === "init-search") {
            mode = "search"
            loadUrl(currentQuery)
            return
        }
        checkForJQuery()
    }

    function checkForJQuery() {
        console.log("Checking for jQuery...")
        view.runJavaScript("typeof $ != 'undefined'", function(result) {
            if (result === true) {
                console.log("JQuery available")
                pageInitialized()
            } else {
                setTimeout(checkForJQuery, 100)
            }
        })
    }

    function pageInitialized() {
        console.log("Page initialized")
        if (mode === "login")
            checkIfLoginAvailable()
        else if (mode === "logged")
            checkIfSearchAvailable()
        else if (mode === "search")
            analyzeSearchResults()
    }

    function checkIfLoginAvailable() {
        view.runJavaScript(jsCheckForLogin, function(result) {
            console.log(">> " + result)
            if (result === undefined) {
                console.log("...waiting for login availability")
                setTimeout(checkIfLoginAvailable, 100)
            } else {
                loginAvailable()
            }
        })
    }

    function loginAvailable() {
        console.log("Logging in")
        mode = "logging"
        // The log never holds the password.
        console.log("Login string: " + loginJSString(username, "***"))
        view.runJavaScript(loginJSString(username, password), function() {
            checkIfLoginFailed()
        })
    }

    function checkIfLoginFailed() {
        view.runJavaScript(jsCheckForFailedLogin, function(result) {
            console.log("Login callback: " + result)
            if (result === true) {
                console.log("Login failed!")
                loginFailed()
            }
        })
    }

    function checkIfSearchAvailable() {
        console.log("Checking is search is available")
        view.runJavaScript(jsCheckForSearch + ".length ? true : undefined", function(result) {
            if (result === undefined || result === null) {
                console.log("...waiting for search availability")
                setTimeout(checkIfSearchAvailable, 100)
            } else {
                console.log("Login successful")
                loginSuccessful()
            }
        })
    }

    function analyzeSearchResults() {
        view.runJavaScript(jsGetSearchResults, function(result) {
            var empty = result[0]
            var items = result[1]
            console.log(items.length + " results retrieved")
            if (empty === 0 && items.length === 0) {
                setTimeout(analyzeSearchResults, 100)
            } else if (empty === 0) {
                resultsRetrieved(items)
            } else {
                console.log("Nothing found")
                resultsRetrieved([])
            }
        })
    }
}
