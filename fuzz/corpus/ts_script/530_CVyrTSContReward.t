CQelTSTrigger
{
    tid = "530";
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
            dtype2 = "1";
            didx2 = "5";
            dval2 = "6";
        }
    }
}
