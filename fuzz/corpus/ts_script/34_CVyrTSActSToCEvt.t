CQelTSTrigger
{
    tid = "34";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActSToCEvt
            {
                apptype = "0";
                ectype = "-1";
                eitype = "-1";
                esctype = "0";
                etype = "0";
                taid = "255";
            }
        }
    }
}
