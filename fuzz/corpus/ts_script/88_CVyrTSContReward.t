CQelTSTrigger
{
    tid = "88";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
        }
        CVyrTSContReward
        {
            cid = "1";
            canclnk = "255";
            desc = "-1";
            ltime = "-1";
            nextlnk = "255";
            rwdexp = "-1";
            rwdkelto = "-1";
            rwdtbl = "-1";
            rwdtype = "0";
            usetbl = "0";
        }
    }
}
