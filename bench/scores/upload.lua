-- One upload per request, each a different run, as the game sends them.
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
local n = 0
request = function()
    n = n + 1
    local body = "player_name=Bench" .. (n % 997) .. "&player_score=" .. (n * 7919 % 1000000) ..
        "&player_time=" .. (300 + n % 900) .. "&player_hero=" .. (n % 32) ..
        "&player_win=" .. (n % 2) .. "&player_exp=" .. (n % 5000)
    return wrk.format(nil, nil, nil, body)
end
