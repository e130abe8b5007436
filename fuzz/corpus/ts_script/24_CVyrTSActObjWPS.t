CQelTSTrigger
{
    tid = "24";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActObjWPS
            {
                sid = "-1";
                taid = "255";
            }
        }
    }
}
